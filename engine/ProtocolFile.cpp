/*
 * Frames a test's protocol lines with the separator and hands them to files_ as one block; Save
 * and Retry wait in DataFiles::Await for the answer, Hand does not.
 */
#include "ProtocolFile.h"

#include "DataFiles.h"
#include "ProtocolBlockCodec.h"

ProtocolFile::ProtocolFile(DataFiles& files, QString separator)
    : files_(files), separator_(std::move(separator)) {}

bool ProtocolFile::Save(QStringList& protocol) {
    const QStringList block = ProtocolBlockCodec::frame(separator_, protocol);
    // Emptied whatever the write's outcome, or the next Save would frame these lines again.
    protocol.clear();
    return DataFiles::Await(
        [&](DataFiles::Done done) { files_.Append(kProtocolFileName, block, std::move(done)); });
}

void ProtocolFile::Hand(QStringList& protocol) {
    const QStringList block = ProtocolBlockCodec::frame(separator_, protocol);
    protocol.clear();
    files_.Append(kProtocolFileName, block, {});
}

bool ProtocolFile::Retry() {
    return DataFiles::Await(
        [&](DataFiles::Done done) { files_.Flush(kProtocolFileName, std::move(done)); });
}

QString ProtocolFile::Path() const {
    return files_.PathOf(kProtocolFileName);
}
