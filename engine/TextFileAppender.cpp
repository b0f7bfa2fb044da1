/*
 * Turns a list of lines into one Windows-1251 block and hands it to the opened folder in a single
 * append, so the lines go in together or not at all.
 */
#include "TextFileAppender.h"

#include "NameText.h"
#include "Windows1251.h"

#include <QFileInfo>

QByteArray EncodeLines(const QStringList& lines) {
    QString text;
    // The lines "a" and "b" become a CR LF b CR LF; an empty list gives an empty block.
    for (const QString& line : lines) {
        text += NameText::OneLine(line);
        text += QStringLiteral("\r\n");
    }
    return Windows1251::Encode(text);
}

bool AppendLines(const OpenedFolder& folder, const QString& fileName, const QStringList& lines,
                 std::chrono::milliseconds lockWait) {
    return folder.AppendBlock(fileName, EncodeLines(lines), lockWait);
}

bool AppendLines(const QString& path, const QStringList& lines,
                 std::chrono::milliseconds lockWait) {
    const QFileInfo file(path);
    // The temporary folder lives to the end of this statement, so its handle outlasts the append.
    return AppendLines(OpenedFolder(file.path()), file.fileName(), lines, lockWait);
}
