#include "TextFileAppender.h"

#include "NameText.h"

#include <QFileInfo>
#include <QStringEncoder>

namespace {

// Qt's Windows-1251 encoder puts the byte 26 for a character the code page lacks, which is
// Ctrl+Z, the end-of-file mark of class lists; such a character is written as "?" instead. Rare
// (a list saved as UTF-8 with foreign letters), so it is done one character at a time, each with
// an encoder of its own, since an encoder keeps its error once it had one.
QByteArray EncodeWithQuestionMarks(const QString& text) {
    QByteArray bytes;
    for (const char32_t codePoint : text.toUcs4()) {
        QStringEncoder one("windows-1251");
        const QByteArray encoded = one.encode(QString::fromUcs4(&codePoint, 1));
        bytes += one.hasError() ? QByteArray("?") : encoded;
    }
    return bytes;
}

} // namespace

QByteArray EncodeLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += NameText::OneLine(line);
        text += QStringLiteral("\r\n");
    }
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes = encoder.encode(text);
    return encoder.hasError() ? EncodeWithQuestionMarks(text) : bytes;
}

bool FitsWindows1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes = encoder.encode(text); // encode() is lazy until it becomes bytes
    return !encoder.hasError();
}

bool AppendLines(const OpenedFolder& folder, const QString& fileName, const QStringList& lines,
                 std::chrono::milliseconds lockWait) {
    return folder.AppendBlock(fileName, EncodeLines(lines), lockWait);
}

bool AppendLines(const QString& path, const QStringList& lines,
                 std::chrono::milliseconds lockWait) {
    const QFileInfo file(path);
    return AppendLines(OpenedFolder(file.path()), file.fileName(), lines, lockWait);
}
