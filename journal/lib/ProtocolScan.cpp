/*
 * Sorts a protocol file's lines into tests and bad blocks, and finds the test behind a results
 * line. ProtocolLines::addLine collects the lines after a separator; the next separator or the end
 * of reading makes closeBlock parse them into a block, with its key in m_index, or into a bad
 * entry. Lines must come in file order, and finish or stopInPart must come last, or the last block
 * is lost. blockFor and marked then look results up by the same key.
 */
#include "ProtocolScan.h"

#include "LineDecoder.h"
#include "LineSplitter.h"
#include "ProtocolBlockCodec.h"
#include "ResultsFileName.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A bad line is shown to the teacher; a binary file's "line" may be megabytes long.
constexpr qsizetype ShownTextLimit = 200;

// Cuts before it copies: a line of 250 characters gives its first 200 and an ellipsis. Text
// already treated comes out the same a second time, so addBad may run it again on the stored
// texts.
QString ReadableText(QStringView line, bool overLong = false) {
    QString text = line.left(ShownTextLimit).toString();
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QChar::ReplacementCharacter;
    }
    if (line.size() > ShownTextLimit || overLong)
        text += QChar(0x2026);
    return text;
}

// The zero characters keep the fields apart: without them pupil "AB" of class "C" and pupil "A" of
// class "BC" would share a key.
QString MatchKey(const QString& resultsFile, const QString& pupil, const QString& className,
                 const QDateTime& when) {
    return resultsFile + QChar(0) + pupil + QChar(0) + className + QChar(0) +
           QString::number(when.toMSecsSinceEpoch());
}

// Needs the result of a successful parse, as the edition is dereferenced. The results file's name
// is derived from the computer's, because ResultRecord::computer holds a file name and the two
// must match.
ProtocolBlock BlockOf(const ReadProtocolBlock& read, int line) {
    ProtocolBlock b;
    b.line = line;
    const ReadProtocolSummary& s = read.summary;
    b.computer = s.fields.computer;
    b.resultsFile = ResultsFileName(s.fields.computer);
    b.pupil = s.pupilName;
    b.className = s.className;
    b.when = s.when;
    b.grade = s.fields.grade;
    b.score = s.fields.score;
    b.seconds = s.fields.seconds;
    b.edition = read.edition->editionCode;
    b.stopped = read.stopped;
    b.endedEarly = read.endedEarly;
    b.stoppedByProgram = read.stoppedByProgram;
    b.resumptions = read.resumptions;
    b.stoppedSeconds = read.stoppedSeconds;
    b.tasks.reserve(read.tasks.size());
    for (const ReadProtocolTask& t : read.tasks)
        b.tasks.append({TaskKinds::classify(*read.edition, t.text), t.points, t.worth});
    return b;
}

// Whether a line could end a test: a cheap look before the whole block is read again.
bool MaySummarise(const QString& line) {
    return line.endsWith(RussianTexts().engine.summaryEnd) ||
           line.endsWith(BelarusianTexts().engine.summaryEnd) ||
           line == RussianTexts().engine.interruptedLine ||
           line == BelarusianTexts().engine.interruptedLine;
}

BadBlock::Reason ReasonOf(ProtocolBlockCodec::Fault fault) {
    switch (fault) {
    case ProtocolBlockCodec::Fault::CutShort:
        return BadBlock::Reason::CutShort;
    case ProtocolBlockCodec::Fault::NoSummary:
        return BadBlock::Reason::NoSummary;
    case ProtocolBlockCodec::Fault::UnexpectedLine:
        break;
    }
    return BadBlock::Reason::UnexpectedLine;
}

} // namespace

// QT_TRANSLATE_NOOP only marks the text for the translation tools; reasonText translates it, and
// must name the same context.
const char* BadBlock::reasonSource(Reason reason) {
    switch (reason) {
    case Reason::OutsideBlock:
        return QT_TRANSLATE_NOOP("BadBlock", "text outside any test's block");
    case Reason::CutShort:
        return QT_TRANSLATE_NOOP("BadBlock", "the block stops before its end");
    case Reason::NoSummary:
        return QT_TRANSLATE_NOOP("BadBlock", "no line with the pupil, grade and time");
    case Reason::UnexpectedLine:
        return QT_TRANSLATE_NOOP("BadBlock", "a line the program does not write there");
    case Reason::TooLong:
        return QT_TRANSLATE_NOOP("BadBlock", "longer than any test's block");
    }
    return "";
}

QString BadBlock::reasonText(Reason reason) {
    return QCoreApplication::translate("BadBlock", reasonSource(reason));
}

const ProtocolBlock* ProtocolScan::blockFor(const ResultRecord& record) const {
    const auto it =
        m_index.constFind(MatchKey(record.computer, record.pupil, record.className, record.when));
    // The index holds positions, not pointers, so it stays right when the list grows or the scan
    // is copied; reordering the blocks would break it.
    return it == m_index.cend() ? nullptr : &blocks.at(*it);
}

QList<ResultRecord> ProtocolScan::marked(QList<ResultRecord> records) const {
    for (ResultRecord& r : records) {
        const ProtocolBlock* block = blockFor(r);
        // All three marks are assigned even without a block, so marks the records came with do not
        // linger.
        r.interrupted = block && block->stopped;
        r.endedByStop = block && block->stoppedByProgram;
        r.resumed = block && block->resumptions > 0;
    }
    return records;
}

ProtocolScan ProtocolScan::parse(QByteArrayView bytes) {
    ProtocolScan scan;
    scan.present = true;
    scan.status = UntrustedFile::Status::Read;
    ProtocolLines lines(scan);
    LineSplitter splitter(ProtocolLines::LineCap,
                          [&lines](const TextLine& line) { lines.addLine(line); });
    splitter.feed(bytes);
    // The splitter finishes first: it may still hold a last line without a line end, which the
    // open block needs to be whole.
    splitter.finish();
    lines.finish();
    return scan;
}

void ProtocolLines::addBad(int line, int faultLine, QStringView text, BadBlock::Reason reason,
                           bool overLong) {
    if (m_scan.bad.size() < ProtocolScan::ListedBadLimit)
        m_scan.bad.append({line, faultLine, ReadableText(text, overLong), reason});
    ++m_scan.badCount;
}

void ProtocolLines::addLine(const TextLine& line) {
    ++m_lineNo;
    const QString text = LineDecoder::decode(line.bytes, m_lineNo == 1);
    if (!line.overLong && ProtocolBlockCodec::isSeparator(text)) {
        // From the first separator on, a block is open until the end, so outside text waiting here
        // can only have stood before the first one.
        closeBlock();
        closeOutside();
        m_inBlock = true;
        m_blockLine = m_lineNo;
        return;
    }
    if (!m_inBlock) {
        if (m_outsideLine == 0 && !ProtocolBlockCodec::isClosingLine(text)) {
            m_outsideLine = m_lineNo;
            m_outsideText = ReadableText(text, line.overLong);
        }
        return;
    }
    if (m_tooLongAt != 0)
        return;
    if (line.overLong || m_blockLines.size() >= MaxBlockLines) {
        m_tooLongAt = m_lineNo;
        m_tooLongText = ReadableText(text, line.overLong);
        m_blockLines.clear();
        return;
    }
    m_blockLines.append(text);
}

void ProtocolLines::finish() {
    closeBlock();
    closeOutside();
}

void ProtocolLines::closeOutside() {
    if (m_outsideLine != 0)
        addBad(m_outsideLine, m_outsideLine, m_outsideText, BadBlock::Reason::OutsideBlock);
    m_outsideLine = 0;
    m_outsideText.clear();
}

void ProtocolLines::stopInPart() {
    closeBlock(false);
    closeOutside();
}

void ProtocolLines::closeBlock(bool listIfBad) {
    if (!m_inBlock)
        return;
    m_inBlock = false;
    // Listed even when listIfBad is false, since reading further could not make this block whole.
    if (m_tooLongAt != 0) {
        addBad(m_blockLine, m_tooLongAt, m_tooLongText, BadBlock::Reason::TooLong);
        m_tooLongAt = 0;
        m_tooLongText.clear();
        return;
    }
    ProtocolBlockCodec::Fault fault = ProtocolBlockCodec::Fault::CutShort;
    qsizetype index = 0;
    std::optional<ReadProtocolBlock> read = ProtocolBlockCodec::parse(m_blockLines, &fault, &index);
    qsizetype blockEnd = m_blockLines.size();
    // Text after a whole block, say the rest of a file copied onto the end of the protocol, is
    // no reason to lose the block: it is listed by itself.
    if (!read && fault == ProtocolBlockCodec::Fault::CutShort) {
        for (qsizetype end = m_blockLines.size() - 1; end > 0 && !read; --end) {
            if (ProtocolBlockCodec::isClosingLine(m_blockLines.at(end)) &&
                MaySummarise(m_blockLines.at(end - 1))) {
                read = ProtocolBlockCodec::parse(m_blockLines.mid(0, end + 1));
                blockEnd = end + 1;
            }
        }
    }
    if (read) {
        ProtocolBlock block = BlockOf(*read, m_blockLine);
        const QString key = MatchKey(block.resultsFile, block.pupil, block.className, block.when);
        if (!m_scan.m_index.contains(key))
            m_scan.m_index.insert(key, m_scan.blocks.size());
        m_scan.blocks.append(std::move(block));
        // Only the first leftover line that is not a closing line is listed, standing for all the
        // rest; after a block that parsed at once there are none.
        for (qsizetype i = blockEnd; i < m_blockLines.size(); ++i) {
            if (!ProtocolBlockCodec::isClosingLine(m_blockLines.at(i))) {
                const int line = m_blockLine + 1 + int(i);
                addBad(line, line, m_blockLines.at(i), BadBlock::Reason::OutsideBlock);
                break;
            }
        }
    } else if (listIfBad) {
        // A block of its separator alone is at fault on that line.
        const qsizetype at = std::min(index, m_blockLines.size() - 1);
        addBad(m_blockLine, m_blockLine + 1 + int(at), at < 0 ? QString() : m_blockLines.at(at),
               ReasonOf(fault));
    }
    m_blockLines.clear();
}
