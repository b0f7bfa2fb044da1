/*
 * Frames a protocol list as one block and leaves writing and keeping it to the DataFileWriter.
 */
#include "ProtocolFile.h"

#include "DataFileWriter.h"
#include "ProtocolBlockCodec.h"

ProtocolFile::ProtocolFile(DataFileWriter& files, QString separator)
    : files_(files), separator_(std::move(separator)) {}

bool ProtocolFile::Save(QStringList& protocol) {
    const QStringList block = ProtocolBlockCodec::frame(separator_, protocol);
    // Emptied even if the append fails: the writer holds the block by then.
    protocol.clear();
    return files_.Append(kProtocolFileName, block);
}

bool ProtocolFile::Retry() {
    return files_.Flush(kProtocolFileName);
}

QString ProtocolFile::Path() const {
    return files_.PathOf(kProtocolFileName);
}
