#include "ProtocolFile.h"

#include "TextFileAppender.h"

ProtocolFile::ProtocolFile(QString path, QString separator)
    : path_(std::move(path)), separator_(std::move(separator)) {}

void ProtocolFile::CloseBlock(QStringList& protocol) {
    if (!blankAdded_) {
        protocol << QStringLiteral(" ");
        blankAdded_ = true;
    }
}

bool ProtocolFile::Save(QStringList& protocol) {
    CloseBlock(protocol);
    QStringList lines = kept_;
    lines << separator_;
    lines += protocol;
    if (!AppendLines(path_, lines))
        return false;
    kept_.clear();
    protocol.clear();
    blankAdded_ = false;
    return true;
}

void ProtocolFile::Keep(QStringList& protocol) {
    CloseBlock(protocol);
    kept_ << separator_;
    kept_ += protocol;
    protocol.clear();
    blankAdded_ = false;
}
