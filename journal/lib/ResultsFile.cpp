#include "ResultsFile.h"

#include "ResultsLineParser.h"

#include <QStringDecoder>

namespace {

// A stray line is shown to the teacher; a binary file's "line" may be megabytes long.
constexpr qsizetype StrayTextLimit = 200;

QString ReadableText(QStringView line) {
    QString text = line.left(StrayTextLimit).toString();
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QChar::ReplacementCharacter;
    }
    if (line.size() > StrayTextLimit)
        text += QChar(0x2026);
    return text;
}

} // namespace

ResultsFile ResultsFile::parse(const QString& computer, const QByteArray& bytes) {
    ResultsFile file;
    QStringDecoder decoder("windows-1251");
    const QString text = decoder.decode(bytes);
    QStringView rest(text);
    file.records.reserve(text.size() / 64); // about the length of a results line
    int lineNo = 0;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf(u'\n');
        QStringView line = end < 0 ? rest : rest.left(end);
        rest = end < 0 ? QStringView() : rest.mid(end + 1);
        if (line.endsWith(u'\r'))
            line.chop(1);
        ++lineNo;
        if (auto record = ResultsLineParser::parse(line)) {
            record->computer = computer;
            record->line = lineNo;
            file.records.append(std::move(*record));
        } else {
            if (file.strays.size() < ListedStraysLimit)
                file.strays.append(StrayLine{computer, lineNo, ReadableText(line)});
            ++file.strayCount;
        }
    }
    return file;
}
