/*
 * Collects lines per file in kept_ and appends them to the working folder, dropping an entry only
 * once its append has succeeded. New lines pass through Keep and then Flush, so older lines of the
 * same file go out first. SaveKeptIn drains the same list into another folder, while
 * TakeKeptForDisplay reads it without removing anything.
 */
#include "DataFileWriter.h"

#include "ProtocolFile.h"
#include "TextFileAppender.h"

#include <QDir>

DataFileWriter::DataFileWriter(std::shared_ptr<const OpenedFolder> workingFolder)
    : workingFolder_(std::move(workingFolder)) {}

DataFileWriter::DataFileWriter(const QString& workingFolder)
    : DataFileWriter(std::make_shared<const OpenedFolder>(workingFolder)) {}

QString DataFileWriter::PathOf(const QString& fileName) const {
    return QDir(workingFolder_->Path()).filePath(fileName);
}

void DataFileWriter::Keep(const QString& fileName, const QStringList& lines) {
    // There is one entry per file name, so a file's lines stay in order and `shown` still counts a
    // prefix after more are added.
    for (Kept& kept : kept_) {
        if (kept.fileName == fileName) {
            kept.lines += lines;
            return;
        }
    }
    kept_.push_back({fileName, lines});
}

bool DataFileWriter::Flush(const QString& fileName) {
    bool fileDone = true;
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (AppendLines(*workingFolder_, it->fileName, it->lines, LockWait())) {
            it = kept_.erase(it);
            continue;
        }
        // A failure for another file neither stops the loop nor changes the answer, which concerns
        // fileName alone.
        if (it->fileName == fileName)
            fileDone = false;
        ++it;
    }
    return fileDone;
}

bool DataFileWriter::Append(const QString& fileName, const QStringList& lines) {
    Keep(fileName, lines);
    return Flush(fileName);
}

void DataFileWriter::Append(const QString& fileName, const QStringList& lines, Done done) {
    const bool written = Append(fileName, lines);
    if (done)
        done(written);
}

void DataFileWriter::Flush(const QString& fileName, Done done) {
    const bool written = Flush(fileName);
    if (done)
        done(written);
}

QStringList DataFileWriter::SaveKeptIn(const QString& folder) {
    QStringList written;
    if (!QDir().mkpath(folder))
        return written;
    for (auto it = kept_.begin(); it != kept_.end();) {
        const QString name = it->fileName == kProtocolFileName ? QStringLiteral("unsaved-Protokol")
                                                               : QStringLiteral("unsaved-results");
        const QString path = QDir(folder).filePath(name);
        if (AppendLines(path, it->lines, LockWait())) {
            // Every name but the protocol's shares one target, so two kept results files can give
            // the same path.
            if (!written.contains(path))
                written << path;
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
    return written;
}

QStringList DataFileWriter::TakeKeptForDisplay() {
    QStringList lines;
    for (Kept& kept : kept_) {
        if (kept.shown == kept.lines.size())
            continue;
        lines << QStringLiteral("[%1]").arg(kept.fileName);
        // With 3 of 5 lines shown before, mid(3) gives the last two.
        lines += kept.lines.mid(kept.shown);
        kept.shown = kept.lines.size();
    }
    return lines;
}
