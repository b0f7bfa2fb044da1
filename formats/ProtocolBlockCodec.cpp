/*
 * Writes the lines of a protocol block and reads a block back. The line writers and the line
 * readers build on the same edition texts, so a label changed there changes both sides. Reading
 * starts in parse, which tries the editions in turn through ReadIn. ReadIn works from the closing
 * line up to the summary and the lines that end the test, and then walks the attempts from the top
 * down. Single lines are also taken apart from the right, because their fixed labels and numbers
 * stand there while the pupil entry on the left may hold anything.
 */
#include "ProtocolBlockCodec.h"

#include "DateTimeText.h"
#include "PupilEntry.h"
#include "RightCursor.h"

#include <algorithm>
#include <array>

namespace {

using Fault = ProtocolBlockCodec::Fault;

// The order counts in parse: the first edition that reads the block gives the result, and of two
// equal failures the first one is told.
const std::array<const EditionTexts*, 2>& Editions() {
    static const std::array<const EditionTexts*, 2> editions{&RussianTexts(), &BelarusianTexts()};
    return editions;
}

// "<Y-M-D H:M> <computer>" after the pupil entry: the date and time hold exactly one blank.
std::optional<ReadProtocolSummary> DateAndComputer(QStringView pupil, QStringView rest) {
    // With "2002-5-7 9:5 PC-3" the blanks are found at 8 and 12, so the date and time are the
    // first 12 characters and the computer is all that follows, further blanks included.
    const qsizetype dateEnd = rest.indexOf(u' ');
    const qsizetype timeEnd = dateEnd < 0 ? -1 : rest.indexOf(u' ', dateEnd + 1);
    if (timeEnd < 0)
        return std::nullopt;
    const QStringView dateTime = rest.left(timeEnd);
    const std::optional<QDateTime> when = ReadDateTimeText(dateTime);
    const std::optional<PupilEntry> entry = PupilEntry::split(pupil);
    if (!when || !entry)
        return std::nullopt;
    ReadProtocolSummary s;
    s.fields.pupil = pupil.toString();
    s.fields.dateTime = dateTime.toString();
    s.fields.computer = rest.sliced(timeEnd + 1).toString();
    s.pupilName = entry->name;
    s.className = entry->className;
    s.when = *when;
    return s;
}

// A block read in one edition, or what it lacks there and where.
struct Attempt {
    // Set only when the whole block was read; fault and index have a meaning only without it.
    std::optional<ReadProtocolBlock> block;
    Fault fault = Fault::CutShort;
    qsizetype index = 0;

    static Attempt failed(Fault fault, qsizetype index) { return {std::nullopt, fault, index}; }
    // Relies on the order of the Fault values, and the index only breaks a tie: UnexpectedLine at
    // 4 is further than NoSummary at 12.
    bool furtherThan(const Attempt& o) const {
        return fault != o.fault ? fault > o.fault : index > o.index;
    }
};

// The minutes and seconds of a line made from text, which holds %1 and %2 once each, in that
// order.
std::optional<qint64> ReadMinutesAndSeconds(QStringView text, QStringView line) {
    const qsizetype minutesAt = text.indexOf(u"%1");
    const qsizetype secondsAt = text.indexOf(u"%2");
    // This also catches a missing %2, whose index of -1 is below any minutesAt + 2.
    if (minutesAt < 0 || secondsAt < minutesAt + 2)
        return std::nullopt;
    const QStringView before = text.left(minutesAt);
    const QStringView between = text.sliced(minutesAt + 2, secondsAt - minutesAt - 2);
    const QStringView after = text.sliced(secondsAt + 2);
    // The size is compared first, since in a short line the start and the end could match
    // overlapping characters and the slice below would get a negative length.
    if (line.size() < before.size() + after.size() || !line.startsWith(before) ||
        !line.endsWith(after))
        return std::nullopt;
    // What is left is minutes, the text between and seconds, read from the right: 5, then the
    // text, then 2 gives 2 * 60 + 5 = 125.
    RightCursor c(line.sliced(before.size(), line.size() - before.size() - after.size()));
    const std::optional<int> seconds = c.takeNumber();
    // The writers put only a remainder of 60 here, so 60 or more was not written by them.
    if (!seconds || *seconds >= 60 || !c.take(between))
        return std::nullopt;
    const std::optional<int> minutes = c.takeNumber();
    if (!minutes || !c.rest().isEmpty())
        return std::nullopt;
    // Widened before multiplying, as a large number of minutes times 60 would not fit an int.
    return qint64(*minutes) * 60 + *seconds;
}

// A line that tells of a time the program did not run: where the test went on after a stop,
// or where the program ran again after a pause.
bool IsStopLine(const EngineTexts& t, QStringView line) {
    return ProtocolBlockCodec::readResumedLine(t, line) ||
           ProtocolBlockCodec::readPausedLine(t, line);
}

// Counts a stop line read back; false, counting nothing, for any other line.
bool CountStop(ReadProtocolBlock& b, const EngineTexts& t, QStringView line) {
    // The resumed text is tried first, so the two texts of an edition must differ, or a pause
    // would be counted as a resumption.
    if (const std::optional<qint64> seconds = ProtocolBlockCodec::readResumedLine(t, line)) {
        ++b.resumptions;
        b.stoppedSeconds += *seconds;
        return true;
    }
    if (const std::optional<qint64> seconds = ProtocolBlockCodec::readPausedLine(t, line)) {
        ++b.pauses;
        b.pausedSeconds += *seconds;
        return true;
    }
    return false;
}

Attempt ReadIn(const EditionTexts& edition, const QStringList& lines) {
    const EngineTexts& t = edition.engine;
    // From here on k is the last line not yet accounted for; each part recognised at the end moves
    // it up, and it may reach -1.
    qsizetype k = lines.size() - 1;
    if (k < 0 || !ProtocolBlockCodec::isClosingLine(lines[k]))
        return Attempt::failed(Fault::CutShort, std::max<qsizetype>(k, 0));
    // More than one blank line may follow the summary; all of them are passed over. If nothing
    // else is left, the block has no summary.
    while (k >= 0 && ProtocolBlockCodec::isClosingLine(lines[k]))
        --k;

    ReadProtocolBlock b;
    b.edition = &edition;
    // The time may run out while the pupil is asked whether to stop: the answer comes after
    // the summary then.
    if (k >= 0 && lines[k] == t.interruptedLine) {
        b.stopped = true;
        --k;
    }
    if (k < 0)
        return Attempt::failed(Fault::NoSummary, 0);
    // A heading counts only with the answer heading two lines below it and before end. An answer
    // that merely looks like a heading is therefore not taken for one, and the caller may step
    // over three lines without checking again.
    const auto headingAt = [&](qsizetype i, qsizetype end) -> std::optional<int> {
        if (i < 0 || i + 2 >= end || lines[i + 2] != t.answerHeading)
            return std::nullopt;
        return ProtocolBlockCodec::readTaskHeading(t, lines[i]);
    };
    // A test stopped or paused before its first answer begins with where it went on.
    qsizetype first = 0;
    while (first < k && IsStopLine(t, lines[first]))
        ++first;
    // The line before the first heading is only a candidate for the pupil entry: readSummaryLine
    // uses it if the summary begins with it and otherwise splits by words.
    const QStringView pupilLine =
        headingAt(first + 1, k) ? QStringView(lines[first]) : QStringView();
    const std::optional<ReadProtocolSummary> summary =
        ProtocolBlockCodec::readSummaryLine(t, lines[k], pupilLine);
    if (!summary)
        return Attempt::failed(Fault::NoSummary, k);
    b.summary = *summary;
    --k;
    // At most one of these endings is taken. When the interrupted line already stood after the
    // summary, only an early end can still be found here.
    if (k >= 0 && lines[k] == t.earlyEndLine) {
        b.endedEarly = true;
        --k;
    } else if (!b.stopped && k >= 0 && lines[k] == t.interruptedLine) {
        b.stopped = true;
        --k;
    } else if (!b.stopped && k >= 0 && lines[k] == t.stoppedLine) {
        b.stoppedByProgram = true;
        --k;
    }
    // The test went on after the last answer it kept, and then ended.
    while (k >= 0 && CountStop(b, t, lines[k]))
        --k;

    // The attempts, up to the line that ends the test.
    const qsizetype end = k + 1;
    const QString& pupil = b.summary.fields.pupil;
    // Only slot 1 is preceded by the pupil line, and it must equal the entry in the summary, so
    // the same text elsewhere stays an ordinary line.
    const auto pupilBeforeFirstSlot = [&](qsizetype i) {
        return lines[i] == pupil && headingAt(i + 1, end) == 1;
    };
    const auto attemptAt = [&](qsizetype i) {
        return headingAt(i, end) || pupilBeforeFirstSlot(i);
    };
    // Where the test went on after a stop or a pause: before an attempt, the first one too.
    // Where each run of stop lines ends is found once, so that an edited file of thousands of
    // them costs no more than its lines.
    QList<qsizetype> stopRunEnd(end + 1, end);
    // Filled from the back, so each entry can use the one after it; the extra entry at end serves
    // the last line. With stop lines at 2 and 3 and a heading at 4, entries 2, 3 and 4 all hold 4.
    // A line that is no stop line holds its own index.
    for (qsizetype j = end - 1; j >= 0; --j)
        stopRunEnd[j] = IsStopLine(t, lines[j]) ? stopRunEnd[j + 1] : j;
    // A run counts only when an attempt follows it; otherwise a line that reads like a stop line
    // is kept as an answer.
    const auto stopsBeforeAttempt = [&](qsizetype i) {
        const qsizetype runEnd = stopRunEnd[i];
        return runEnd > i && (runEnd == end || attemptAt(runEnd));
    };
    bool lastScored = false;
    qsizetype i = 0;
    // Each pass takes a run of stop lines or one whole attempt, or fails at the line that begins
    // neither, so i always moves on.
    while (i < end) {
        if (stopsBeforeAttempt(i)) {
            while (i < end && CountStop(b, t, lines[i]))
                ++i;
            continue;
        }
        if (pupilBeforeFirstSlot(i))
            ++i;
        const std::optional<int> slot = headingAt(i, end);
        if (!slot)
            return Attempt::failed(Fault::UnexpectedLine, i);
        ReadProtocolTask task;
        task.slot = *slot;
        task.text = lines[i + 1];
        task.headingIndex = i;
        i += 3;
        std::optional<std::pair<int, int>> points;
        // The points line is looked for first and ends the attempt. Without one, the attempt ends
        // where the next begins, with or without stop lines before it, or at end. For example, a
        // heading, its text, the answer heading, "12" and then the same heading again make one
        // refused attempt, whose answers are dropped.
        while (i < end && !(points = ProtocolBlockCodec::readPointsLine(t, lines[i])) &&
               !attemptAt(i) && !stopsBeforeAttempt(i))
            task.answers.append(lines[i++]);
        // Stays false when there are no attempts, so an early end without any scored answer is
        // refused below.
        lastScored = points.has_value();
        if (points) {
            task.points = points->first;
            task.worth = points->second;
            b.tasks.append(std::move(task));
            ++i;
        } else {
            ++b.refusedAttempts;
        }
    }
    // The early end follows the points of the answer that made the grade certain.
    if (b.endedEarly && !lastScored)
        return Attempt::failed(Fault::UnexpectedLine, end);
    return Attempt{std::move(b), Fault::CutShort, 0};
}

} // namespace

bool ProtocolBlockCodec::isSeparator(QStringView line) {
    // The whole line is compared without trimming, unlike the closing line, so a separator with an
    // added blank is not recognised.
    for (const EditionTexts* edition : Editions()) {
        if (line == edition->results.separator)
            return true;
    }
    return false;
}

QStringList ProtocolBlockCodec::frame(const QString& separator, const QStringList& lines) {
    QStringList block;
    block.reserve(lines.size() + 2);
    block.append(separator);
    block += lines;
    block.append(closingLine());
    return block;
}

QString ProtocolBlockCodec::taskHeading(const EngineTexts& edition, int slot) {
    // Nothing is put between the label and the number, so the label must bring its own blank;
    // readTaskHeading compares it exactly.
    return edition.taskHeading + QString::number(slot);
}

QString ProtocolBlockCodec::resumedLine(const EngineTexts& edition, qint64 stoppedSeconds) {
    const qint64 seconds = std::max<qint64>(stoppedSeconds, 0);
    // 125 seconds become 2 and 5. The first arg fills %1 and the second %2, and
    // ReadMinutesAndSeconds needs them in that order.
    return edition.resumedLine.arg(seconds / 60).arg(seconds % 60);
}

std::optional<qint64> ProtocolBlockCodec::readResumedLine(const EngineTexts& edition,
                                                          QStringView line) {
    return ReadMinutesAndSeconds(edition.resumedLine, line);
}

QString ProtocolBlockCodec::pausedLine(const EngineTexts& edition, qint64 pausedSeconds) {
    const qint64 seconds = std::max<qint64>(pausedSeconds, 0);
    return edition.pausedLine.arg(seconds / 60).arg(seconds % 60);
}

std::optional<qint64> ProtocolBlockCodec::readPausedLine(const EngineTexts& edition,
                                                         QStringView line) {
    return ReadMinutesAndSeconds(edition.pausedLine, line);
}

QString ProtocolBlockCodec::pointsLine(const EngineTexts& edition, int earned, int worth) {
    // Earned points below zero keep their minus sign, which readPointsLine allows for this number
    // but not for the worth.
    return edition.pointsLabel + QString::number(earned) + edition.pointsOf +
           QString::number(worth);
}

QString ProtocolBlockCodec::summaryLine(const EngineTexts& edition,
                                        const ProtocolSummaryFields& f) {
    // The labels carry all blanks and full stops after the computer's name. A change in the order
    // of these parts needs the same change, reversed, in readSummaryLine.
    return f.pupil + QLatin1Char(' ') + f.dateTime + QLatin1Char(' ') + f.computer +
           edition.summaryGradeLabel + QString::number(f.grade) + edition.summaryScoreLabel +
           QString::number(f.score) + edition.summaryTimeLabel + QString::number(f.seconds) +
           edition.summaryEnd;
}

std::optional<int> ProtocolBlockCodec::readTaskHeading(const EngineTexts& edition,
                                                       QStringView line) {
    RightCursor c(line);
    const std::optional<int> slot = c.takeNumber();
    if (!slot || c.rest() != edition.taskHeading)
        return std::nullopt;
    return slot;
}

std::optional<std::pair<int, int>> ProtocolBlockCodec::readPointsLine(const EngineTexts& edition,
                                                                      QStringView line) {
    RightCursor c(line);
    const std::optional<int> worth = c.takeNumber();
    if (!worth || !c.take(edition.pointsOf))
        return std::nullopt;
    const std::optional<int> earned = c.takeNumber(true);
    if (!earned || c.rest() != edition.pointsLabel)
        return std::nullopt;
    return std::pair{*earned, *worth};
}

std::optional<ReadProtocolSummary> ProtocolBlockCodec::readSummaryLine(const EngineTexts& edition,
                                                                       QStringView line,
                                                                       QStringView pupil) {
    // Taken in the reverse of the written order: seconds, score, grade, each with the label before
    // it. What remains is the pupil entry, the date and time, and the computer.
    RightCursor c(line);
    if (!c.take(edition.summaryEnd))
        return std::nullopt;
    const std::optional<int> seconds = c.takeNumber();
    if (!seconds || !c.take(edition.summaryTimeLabel))
        return std::nullopt;
    const std::optional<int> score = c.takeNumber(true);
    if (!score || !c.take(edition.summaryScoreLabel))
        return std::nullopt;
    const std::optional<int> grade = c.takeNumber();
    if (!grade || !c.take(edition.summaryGradeLabel))
        return std::nullopt;
    const QStringView rest = c.rest();

    std::optional<ReadProtocolSummary> s;
    // The blank after the entry is checked so that a longer name with the same beginning does not
    // match. Only this way can a computer name with blanks be read; if it fails, the words are
    // counted instead.
    if (!pupil.isEmpty() && rest.size() > pupil.size() && rest.startsWith(pupil) &&
        rest[pupil.size()] == u' ')
        s = DateAndComputer(pupil, rest.sliced(pupil.size() + 1));
    if (!s) {
        // The date and time are the two words before the computer's name.
        const qsizetype computer = rest.lastIndexOf(u' ');
        // The tests for above zero matter: a start of -1 would make lastIndexOf search from the
        // end again. In "Ann (5) 2002-5-7 9:5 PC" the blanks are found at 20, 16 and 7, so the
        // entry is the first 7 characters.
        const qsizetype time = computer > 0 ? rest.lastIndexOf(u' ', computer - 1) : -1;
        const qsizetype date = time > 0 ? rest.lastIndexOf(u' ', time - 1) : -1;
        if (date < 0)
            return std::nullopt;
        s = DateAndComputer(rest.left(date), rest.sliced(date + 1));
        if (!s)
            return std::nullopt;
    }
    s->fields.grade = *grade;
    s->fields.score = *score;
    s->fields.seconds = *seconds;
    return s;
}

std::optional<ReadProtocolBlock> ProtocolBlockCodec::parse(const QStringList& lines, Fault* whyNot,
                                                           qsizetype* faultIndex) {
    Attempt furthest = Attempt::failed(Fault::CutShort, 0);
    bool first = true;
    for (const EditionTexts* edition : Editions()) {
        Attempt attempt = ReadIn(*edition, lines);
        // On success whyNot and faultIndex are left as the caller had them.
        if (attempt.block)
            return std::move(attempt.block);
        // A block with a stray line usually fails at its summary in the wrong edition and at the
        // stray line in its own, so the further failure is the useful one to tell.
        if (first || attempt.furtherThan(furthest))
            furthest = attempt;
        first = false;
    }
    if (whyNot)
        *whyNot = furthest.fault;
    if (faultIndex)
        *faultIndex = furthest.index;
    return std::nullopt;
}
