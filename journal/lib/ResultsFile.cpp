/*
 * Turns each line of a results file into either a record or a stray line, numbering them from 1 as
 * they come. Lines must therefore be added in file order, each once, whether parse splits the
 * bytes or a caller feeds its own splitter.
 */
#include "ResultsFile.h"

#include "LineDecoder.h"
#include "LineSplitter.h"
#include "ResultsLineParser.h"

namespace {

// A stray line is shown to the teacher; a binary file's "line" may be megabytes long.
constexpr qsizetype StrayTextLimit = 200;

QString ReadableText(QStringView line, bool overLong) {
    QString text = line.left(StrayTextLimit).toString();
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QChar::ReplacementCharacter;
    }
    if (line.size() > StrayTextLimit || overLong)
        text += QChar(0x2026);
    return text;
}

} // namespace

void ResultsFile::addLine(const TextLine& line) {
    ++m_lineNo;
    const QString text = LineDecoder::decode(line.bytes, m_lineNo == 1);
    // This reason stands only for an over-long line, which is never parsed; otherwise the parser
    // replaces it when it refuses the line.
    StrayLine::Reason reason = StrayLine::Reason::TooLong;
    if (!line.overLong) {
        if (auto record = ResultsLineParser::parse(text, &reason)) {
            record->computer = m_computer;
            record->line = m_lineNo;
            record->mayBeCutShort = !line.ended;
            records.append(std::move(*record));
            return;
        }
    }
    // The count goes on past the list: 1200 stray lines leave 1000 listed and a count of 1200.
    if (strays.size() < ListedStraysLimit)
        strays.append(StrayLine{m_computer, m_lineNo, ReadableText(text, line.overLong), reason});
    ++strayCount;
}

ResultsFile ResultsFile::parse(const QString& computer, QByteArrayView bytes) {
    ResultsFile file(computer);
    LineSplitter lines(LineCap, [&file](const TextLine& line) { file.addLine(line); });
    lines.feed(bytes);
    lines.finish();
    return file;
}
