#pragma once

#include "ProtocolBlock.h"
#include "ResultRecord.h"
#include "TextLine.h"
#include "UntrustedFile.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>

// Everything the journal knows about a protocol file after one look at it: the tests it holds,
// each with its task kinds and points (TaskAnalysis counts them; stopped and endedEarly mark
// how a test ended), and the lines that are no test, for the teacher to look at.
class ProtocolScan {
public:
    // False when the folder has no protocol file; the lists are then empty.
    bool present = false;
    // False when the file is as it was at the previous look; the lists are those of that look.
    bool changed = true;
    // Read, or why not: a link is never followed, a FIFO or a device never opened, and an
    // enormous file is read up to the reader's cap (TooLarge), its blocks up to there kept.
    UntrustedFile::Status status = UntrustedFile::Status::Unreadable;

    QList<ProtocolBlock> blocks; // in the file's order
    QList<BadBlock> bad;         // at most ListedBadLimit, the first ones
    qsizetype badCount = 0;      // all of them

    static constexpr qsizetype ListedBadLimit = 1000;

    // The block of the test a results line records: the same results file, pupil, class and
    // minute. Null when the protocol holds none. Should one pupil finish twice within a minute
    // on one computer, the first such block is given for both. The block is one of this scan's
    // own, valid while the scan lives; a lookup costs one hash, so a table may ask for each row.
    const ProtocolBlock* blockFor(const ResultRecord& record) const;
    // The results, each marked as its block tells how its test went: stopped by the pupil,
    // ended by a stop of the program, or gone on after one. A result without a block has none
    // of these marks.
    QList<ResultRecord> marked(QList<ResultRecord> records) const;

    // The whole file at once; the reader itself builds it line by line.
    static ProtocolScan parse(QByteArrayView bytes);

private:
    friend class ProtocolLines;
    QHash<QString, qsizetype> m_index;
};

// Sorts the lines of a protocol file into blocks and bad blocks as they come, keeping no more
// than one block's lines.
class ProtocolLines {
public:
    explicit ProtocolLines(ProtocolScan& scan) : m_scan(scan) {}

    void addLine(const TextLine& line);
    // The end of the file.
    void finish();
    // The reading stopped at the size cap: the block read last counts only when it is whole,
    // and is no bad block otherwise, as the file goes on.
    void stopInPart();

    // No line of a test comes near this; a binary file's "lines" may.
    static constexpr qsizetype LineCap = 64 * 1024;
    // Far more than a test writes, even with hundreds of refused numbers.
    static constexpr qsizetype MaxBlockLines = 20000;

private:
    void closeBlock(bool listIfBad = true);
    void closeOutside();
    void addBad(int line, int faultLine, QStringView text, BadBlock::Reason reason,
                bool overLong = false);

    ProtocolScan& m_scan;
    int m_lineNo = 0;
    bool m_inBlock = false;
    int m_blockLine = 0;
    QStringList m_blockLines;
    int m_tooLongAt = 0; // the first line of the block that broke a cap
    QString m_tooLongText;
    int m_outsideLine = 0; // the first line of text outside any block, while there is some
    QString m_outsideText;
};
