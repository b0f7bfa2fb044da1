/*
 * Turns a checkpoint into checksummed text and reads such text back field by field. Encode passes
 * the values through Writer, escaping free text so that a value stays on one line, and puts
 * ChecksumLine's result at the end. Parse goes the other way: it tests the bytes as a whole,
 * splits the body into lines and lets ReadFields and ReadStep take them from a Reader, whose steps
 * throw a Failure that Parse catches. Fields are found by position and the name only confirms
 * them, so Encode and ReadFields, and likewise WriteStep and ReadStep, must keep the same order.
 * Score and task are not stored; the steps and the generator's starting state stand in for them.
 */
#include "TestCheckpoint.h"

#include "RandomGenerator.h"

#include <QCryptographicHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <limits>

#ifndef TERMIKO_VERSION
#error "TERMIKO_VERSION must be defined by the build"
#endif

namespace {

const QByteArray kMagic = QByteArrayLiteral("termiko-checkpoint");
const QByteArray kChecksumName = QByteArrayLiteral("sha256");
// Comes to 72 bytes. Parse finds the checksum line by counting this many back from the end, so it
// must change together with kChecksumName or the hash.
constexpr qsizetype kChecksumLineLength = 6 + 1 + 64 + 1; // "sha256 <hex>\n"

// Keeps a text on one line. The backslash is doubled so that a typed backslash followed by n stays
// apart from a real line feed, which is written the same way with a single backslash. Going byte
// by byte is enough, because the bytes of a multi-byte UTF-8 character are all above the ASCII
// range and match none of the three cases.
QByteArray Escaped(const QString& text) {
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size());
    for (char c : utf8) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Builds the body line by line.
class Writer {
public:
    // The value must already be free of line breaks: nothing is escaped here. An empty value still
    // leaves the blank after the name, which Reader::Value insists on.
    void Add(const char* name, const QByteArray& value) {
        bytes_ += name;
        bytes_ += ' ';
        bytes_ += value;
        bytes_ += '\n';
    }
    void Add(const char* name, qint64 value) { Add(name, QByteArray::number(value)); }
    QByteArray bytes_;
};

// Carries the kind of fault only; Parse asks the Reader for the place.
struct Failure {
    CheckpointFault fault;
};

// Hands out the body's lines in order; every step throws a Failure naming what was wrong,
// which Decode turns into its answer with the line number.
class Reader {
public:
    explicit Reader(QList<QByteArray> lines) : lines_(std::move(lines)) {}

    // Value has already moved past a line when its content is refused, so this is that line's
    // number, counted from 1 among the lines the Reader was given.
    int LineNumber() const { return int(next_); }
    bool AtEnd() const { return next_ >= lines_.size(); }

    // Takes the next line, which must carry this name, and returns what follows the blank,
    // possibly nothing. The result is still escaped; Text undoes that, while identities, marks and
    // digests are used as they stand.
    QByteArray Value(const char* name) {
        if (AtEnd())
            throw Failure{CheckpointFault::Malformed};
        const QByteArray& line = lines_[next_++];
        const qsizetype length = qstrlen(name);
        if (!line.startsWith(name) || line.size() <= length || line[length] != ' ')
            throw Failure{CheckpointFault::Malformed};
        return line.mid(length + 1);
    }

    qint64 Integer(const char* name, qint64 lowest, qint64 highest) {
        return CheckedInteger(Value(name), lowest, highest);
    }

    // Static so that ReadStep can use it on the words inside a Step line. A word of the wrong form
    // is Malformed, a well-formed number outside the limits is OutOfRange.
    static qint64 CheckedInteger(const QByteArray& word, qint64 lowest, qint64 highest) {
        // Only the form the writer uses: an optional minus, then digits without a leading zero.
        const qsizetype digitsFrom = word.startsWith('-') ? 1 : 0;
        const qsizetype digits = word.size() - digitsFrom;
        // At most 18 digits keeps the conversion below from overflowing, since the largest qint64
        // has 19. A lone minus has no digits and is refused, as is "007", while "0" passes.
        if (digits < 1 || digits > 18 || (digits > 1 && word[digitsFrom] == '0'))
            throw Failure{CheckpointFault::Malformed};
        for (qsizetype i = digitsFrom; i < word.size(); ++i)
            if (word[i] < '0' || word[i] > '9')
                throw Failure{CheckpointFault::Malformed};
        const qint64 value = word.toLongLong();
        if (value < lowest || value > highest)
            throw Failure{CheckpointFault::OutOfRange};
        return value;
    }

    QString Text(const char* name) { return Unescaped(Value(name)); }

    // Reverses Escaped and accepts only the three escapes it produces, so an unknown one is
    // refused instead of being passed through.
    static QString Unescaped(const QByteArray& value) {
        QByteArray utf8;
        utf8.reserve(value.size());
        for (qsizetype i = 0; i < value.size(); ++i) {
            // The writer escapes every CR: a bare one is not its text.
            if (value[i] == '\r')
                throw Failure{CheckpointFault::Malformed};
            if (value[i] != '\\') {
                utf8 += value[i];
                continue;
            }
            // Steps on to the character after the backslash; a backslash that ends the value has
            // none and would otherwise be read past the end.
            if (++i == value.size())
                throw Failure{CheckpointFault::Malformed};
            switch (value[i]) {
            case '\\':
                utf8 += '\\';
                break;
            case 'n':
                utf8 += '\n';
                break;
            case 'r':
                utf8 += '\r';
                break;
            default:
                throw Failure{CheckpointFault::Malformed};
            }
        }
        // Stateless makes a UTF-8 sequence cut off at the end an error instead of something held
        // back for a next call. The decoding happens when the result is turned into the QString,
        // so hasError may only be asked after that.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(utf8);
        if (decoder.hasError())
            throw Failure{CheckpointFault::Malformed};
        // Measured after unescaping and decoding, in QString's UTF-16 units, not in bytes of the
        // file.
        if (text.size() > TestCheckpointCodec::MaxTextLength)
            throw Failure{CheckpointFault::TooLarge};
        return text;
    }

private:
    QList<QByteArray> lines_;
    qsizetype next_ = 0;
};

// A system's identity of the machine or of the boot: printable ASCII, bounded, maybe empty.
bool IsIdentity(const QByteArray& value) {
    // Refusing control characters also rules out line breaks, which is why identities can be
    // written without escaping. Bytes above 0x7f fail whether char is signed (they are negative)
    // or unsigned (they exceed 0x7e).
    if (value.size() > TestCheckpointCodec::MaxIdentityLength)
        return false;
    for (char c : value)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

// A run's identity: empty or exactly 32 lower-case hex digits.
bool IsRunIdentity(const QByteArray& value) {
    if (value.isEmpty())
        return true;
    if (value.size() != TestCheckpointCodec::RunLength)
        return false;
    for (char c : value)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// What the reader would refuse is written as unknown, so that a checkpoint is always readable.
QByteArray IdentityValue(const QString& identity, bool (*valid)(const QByteArray&)) {
    // Must come before toLatin1, which may replace a character it cannot express with a question
    // mark, and that would then pass as printable ASCII.
    for (QChar c : identity)
        if (c.unicode() > 0x7e)
            return {};
    const QByteArray value = identity.toLatin1();
    return valid(value) ? value : QByteArray();
}

// The length decides the fault: a run identity of 40 digits is Malformed, one of 65 is TooLarge.
QString CheckedIdentity(Reader& in, const char* name, bool (*valid)(const QByteArray&)) {
    const QByteArray value = in.Value(name);
    if (!valid(value))
        throw Failure{value.size() > TestCheckpointCodec::MaxIdentityLength
                          ? CheckpointFault::TooLarge
                          : CheckpointFault::Malformed};
    return QString::fromLatin1(value);
}

// Only for types whose largest value fits a qint64.
template <typename T> constexpr qint64 Highest() {
    return std::numeric_limits<T>::max();
}

// Used for writing and again by ReadFields to check what it read, so both sides share one
// spelling: UTC, whole seconds, a closing Z.
QString WrittenText(const QDateTime& written) {
    return written.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

// These words are part of the file format, and ReadStep recognises a kind by comparing with them.
// A new kind needs a case here, an entry in ReadStep's list and a case in both step switches.
const char* KindName(TestStep::Kind kind) {
    switch (kind) {
    case TestStep::Kind::Answer:
        return "answer";
    case TestStep::Kind::Resumed:
        return "resumed";
    case TestStep::Kind::Interrupted:
        return "interrupted";
    case TestStep::Kind::Stopped:
        return "stopped";
    case TestStep::Kind::Lines:
        return "lines";
    case TestStep::Kind::Finished:
        return "finished";
    }
    return "";
}

using Marks = std::array<bool, TestState::kMaxOptions + 1>;

// Positions 1 to 9, one digit each: "010000000" is the second.
QByteArray MarksText(const Marks& marks) {
    QByteArray out;
    for (int p = 1; p <= TestState::kMaxOptions; ++p)
        out += marks[p] ? '1' : '0';
    return out;
}

// The exact length makes sure that each position has its digit. Index 0 has none in the text and
// stays false.
Marks ReadMarks(Reader& in, const char* name) {
    const QByteArray text = in.Value(name);
    if (text.size() != TestState::kMaxOptions)
        throw Failure{CheckpointFault::Malformed};
    Marks marks{};
    for (int p = 1; p <= TestState::kMaxOptions; ++p) {
        const char c = text[p - 1];
        if (c != '0' && c != '1')
            throw Failure{CheckpointFault::Malformed};
        marks[p] = c == '1';
    }
    return marks;
}

// The seconds a stop can last for the protocol's line, either way of a clock set wrong.
constexpr qint64 kLongestStop = 100'000'000'000;

// Writes the kind, the skipped count and the box flag on one line, such as "Step answer 12 0" for
// an answer after 12 skipped numbers and outside a box. Then come only the fields of that kind;
// whatever a step holds in the others is not written and reads back as the default.
void WriteStep(Writer& out, const TestStep& step) {
    out.Add("Step", QByteArray(KindName(step.kind)) + ' ' + QByteArray::number(step.skipped) + ' ' +
                        (step.inBox ? '1' : '0'));
    switch (step.kind) {
    case TestStep::Kind::Answer:
        out.Add("Ticked", MarksText(step.answer.checked));
        out.Add("Chosen", MarksText(step.answer.chosen));
        out.Add("Number1", Escaped(step.answer.numText1));
        out.Add("Caption1", Escaped(step.answer.numCaption1));
        out.Add("Number2", Escaped(step.answer.numText2));
        out.Add("Caption2", Escaped(step.answer.numCaption2));
        break;
    case TestStep::Kind::Resumed:
        // Clamped to the same limits ReadStep checks, so that a wildly wrong clock cannot make the
        // checkpoint unreadable.
        out.Add("StoppedFor", qBound(-kLongestStop, step.stoppedFor, kLongestStop));
        break;
    case TestStep::Kind::Lines:
        // The count goes first because it tells ReadStep how many lines to take. ReadStep refuses
        // a count of 0, so a step of this kind must hold at least one line.
        out.Add("Lines", step.lines.size());
        for (const QString& line : step.lines)
            out.Add("Line", Escaped(line));
        break;
    case TestStep::Kind::Finished:
        out.Add("EndedAt", Escaped(step.endedAt));
        out.Add("EndedOn", Escaped(step.computer));
        break;
    case TestStep::Kind::Interrupted:
    case TestStep::Kind::Stopped:
        break;
    }
}

// Reads what WriteStep wrote. The caller passes the same skippedSoFar for all steps of a test, so
// MaxSkipped limits their sum and not each step alone.
TestStep ReadStep(Reader& in, quint64& skippedSoFar) {
    // Splitting keeps empty parts, so a doubled or trailing blank gives a fourth word and is
    // refused.
    const QList<QByteArray> words = in.Value("Step").split(' ');
    if (words.size() != 3)
        throw Failure{CheckpointFault::Malformed};
    TestStep step;
    bool known = false;
    for (TestStep::Kind kind :
         {TestStep::Kind::Answer, TestStep::Kind::Resumed, TestStep::Kind::Interrupted,
          TestStep::Kind::Stopped, TestStep::Kind::Lines, TestStep::Kind::Finished}) {
        if (words[0] == KindName(kind)) {
            step.kind = kind;
            known = true;
        }
    }
    if (!known)
        throw Failure{CheckpointFault::Malformed};
    // Cannot wrap below zero, because each step was held to what was left before it. After
    // 249,999,990 skipped numbers the next step may add 10 at most; 11 is OutOfRange.
    const quint64 left = TestCheckpointCodec::MaxSkipped - skippedSoFar;
    step.skipped = quint64(Reader::CheckedInteger(words[1], 0, qint64(left)));
    skippedSoFar += step.skipped;
    step.inBox = Reader::CheckedInteger(words[2], 0, 1) != 0;
    switch (step.kind) {
    case TestStep::Kind::Answer:
        step.answer.checked = ReadMarks(in, "Ticked");
        step.answer.chosen = ReadMarks(in, "Chosen");
        step.answer.numText1 = in.Text("Number1");
        step.answer.numCaption1 = in.Text("Caption1");
        step.answer.numText2 = in.Text("Number2");
        step.answer.numCaption2 = in.Text("Caption2");
        break;
    case TestStep::Kind::Resumed:
        step.stoppedFor = in.Integer("StoppedFor", -kLongestStop, kLongestStop);
        break;
    case TestStep::Kind::Lines: {
        const qint64 count = in.Integer("Lines", 1, TestCheckpointCodec::MaxProtocolLines);
        for (qint64 i = 0; i < count; ++i)
            step.lines << in.Text("Line");
        break;
    }
    case TestStep::Kind::Finished:
        step.endedAt = in.Text("EndedAt");
        step.computer = in.Text("EndedOn");
        break;
    case TestStep::Kind::Interrupted:
    case TestStep::Kind::Stopped:
        break;
    }
    return step;
}

// Takes the fields in the order Encode wrote them and leaves the rest of the state at its
// defaults.
TestCheckpoint ReadFields(Reader& in) {
    TestCheckpoint c;
    c.edition = in.Text("edition");
    c.version = in.Text("version");
    const QString written = in.Text("written");
    c.written = QDateTime::fromString(written, Qt::ISODate);
    // The ISO parser accepts more spellings than WrittenText produces, for instance fractions of a
    // second. Writing the time again and comparing lets only the program's own form through.
    if (!c.written.isValid() || c.written.timeSpec() != Qt::UTC ||
        WrittenText(c.written) != written)
        throw Failure{CheckpointFault::Malformed};
    c.owner.computer = in.Text("OwnerComputer");
    c.owner.machine = CheckedIdentity(in, "OwnerMachine", IsIdentity);
    c.owner.boot = CheckedIdentity(in, "OwnerBoot", IsIdentity);
    c.owner.process = in.Integer("OwnerProcess", 0, Highest<quint32>());
    c.owner.run = CheckedIdentity(in, "OwnerRun", IsRunIdentity);
    c.workingFolder = in.Text("WorkingFolder");

    c.state.StudentName = in.Text("StudentName");
    // The upper limit is the time a test starts with, so a file cannot give the pupil more than
    // that.
    c.state.TimeLeft = quint16(in.Integer("TimeLeft", 0, TestState::kTimeBudget));
    c.shownTask = in.Value("ShownTask");
    // IsRunIdentity takes 32 digits, so the 64 of a SHA-256 are checked in two halves. The size is
    // tested first because an empty half would count as valid.
    if (c.shownTask.size() != 64 || !IsRunIdentity(c.shownTask.left(32)) ||
        !IsRunIdentity(c.shownTask.mid(32)))
        throw Failure{CheckpointFault::Malformed};
    c.record.startRandom = in.Value("StartRandom");
    // Tried on a throwaway generator, so that a state that cannot be restored is refused here and
    // no generator in use is touched.
    if (RandomGenerator probe; !probe.RestoreState(c.record.startRandom))
        throw Failure{CheckpointFault::Malformed};
    const qint64 steps = in.Integer("Steps", 0, TestCheckpointCodec::MaxSteps);
    quint64 skipped = 0;
    for (qint64 i = 0; i < steps; ++i)
        c.record.steps << ReadStep(in, skipped);

    const qint64 lines = in.Integer("ProtocolLines", 0, TestCheckpointCodec::MaxProtocolLines);
    for (qint64 i = 0; i < lines; ++i)
        c.protocol << in.Text("Protocol");
    c.unsavedResultsLine = in.Text("UnsavedResultsLine");
    c.resultsSizeBefore = in.Integer("ResultsSizeBefore", -1, Highest<qint64>());
    c.protocolSizeBefore = in.Integer("ProtocolSizeBefore", -1, Highest<qint64>());
    // Lines left over mean that the file does not have this layout, even though each field so far
    // was read.
    if (!in.AtEnd())
        throw Failure{CheckpointFault::Malformed};
    return c;
}

// Shared by Encode and Parse, so both agree byte for byte. The body includes its last line end,
// and the hex is lower-case, so the same digits in capitals do not match.
QByteArray ChecksumLine(const QByteArray& body) {
    return kChecksumName + ' ' +
           QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n';
}

} // namespace

// Compares the fields of every kind, not only those that belong to this one: two Stopped steps
// with different leftover lines are unequal.
bool TestStep::operator==(const TestStep& o) const {
    const AnswerSnapshot& a = answer;
    const AnswerSnapshot& b = o.answer;
    return kind == o.kind && skipped == o.skipped && inBox == o.inBox && a.checked == b.checked &&
           a.chosen == b.chosen && a.numText1 == b.numText1 && a.numText2 == b.numText2 &&
           a.numCaption1 == b.numCaption1 && a.numCaption2 == b.numCaption2 &&
           stoppedFor == o.stoppedFor && lines == o.lines && endedAt == o.endedAt &&
           computer == o.computer;
}

// The state is compared member by member, so a member added to TestState goes unnoticed here until
// it is added to the list.
bool TestCheckpoint::operator==(const TestCheckpoint& o) const {
    const TestState& a = state;
    const TestState& b = o.state;
    const bool sameState =
        a.TaskNo == b.TaskNo && a.Score == b.Score && a.Attainable == b.Attainable &&
        a.TimeLeft == b.TimeLeft && a.Grade == b.Grade && a.TopicPlan == b.TopicPlan &&
        a.StudentName == b.StudentName && a.TaskText == b.TaskText &&
        a.InstructionText == b.InstructionText && a.OptionCount == b.OptionCount &&
        a.OptionText == b.OptionText && a.OptionPoints == b.OptionPoints &&
        a.DisplayOrder == b.DisplayOrder && a.TaskPoints == b.TaskPoints &&
        a.HintPenalty == b.HintPenalty && a.NumAnswer == b.NumAnswer &&
        a.NumTolerance == b.NumTolerance && a.Pick1 == b.Pick1 && a.Pick2 == b.Pick2 &&
        a.Pick3 == b.Pick3 && a.PickTemp == b.PickTemp && a.Word1 == b.Word1 &&
        a.Word2 == b.Word2 && a.Word3 == b.Word3 && a.AnswerKind == b.AnswerKind &&
        a.ChainPos == b.ChainPos && a.KeepOrder == b.KeepOrder && a.Finished == b.Finished &&
        a.TestStarted == b.TestStarted && a.PictureNo == b.PictureNo &&
        a.GraphShown == b.GraphShown;
    return sameState && edition == o.edition && version == o.version && written == o.written &&
           owner == o.owner && workingFolder == o.workingFolder && record == o.record &&
           randomState == o.randomState && shownTask == o.shownTask && protocol == o.protocol &&
           unsavedResultsLine == o.unsavedResultsLine && resultsSizeBefore == o.resultsSizeBefore &&
           protocolSizeBefore == o.protocolSizeBefore;
}

namespace TestCheckpointCodec {

QString ProgramVersion() {
    return QStringLiteral(TERMIKO_VERSION);
}

QByteArray ShownTaskDigest(const TestState& s) {
    QByteArray seen;
    // Each text is escaped and closed with a line feed so that neighbours cannot run together:
    // "ab" and "c" give a different digest from "a" and "bc".
    const auto add = [&seen](const QString& text) { seen += Escaped(text) + '\n'; };
    add(s.TaskText);
    add(s.InstructionText);
    const int shown = std::clamp(s.OptionCount, 0, TestState::kMaxOptions);
    add(QString::number(shown));
    // Goes by screen position through DisplayOrder, so the same options in another order give
    // another digest. An entry beyond kMaxOptions counts as an empty text instead of indexing past
    // the options.
    for (int p = 1; p <= shown; ++p)
        add(s.DisplayOrder[p] <= TestState::kMaxOptions ? s.OptionText[s.DisplayOrder[p]]
                                                        : QString());
    add(QStringLiteral("%1 %2 %3").arg(s.AnswerKind).arg(s.PictureNo).arg(s.GraphShown));
    return QCryptographicHash::hash(seen, QCryptographicHash::Sha256).toHex();
}

// The digest and the generator's state go in unescaped and must therefore contain no line break.
// Changing, adding or moving a field here calls for the same change in ReadFields and a new
// FormatVersion.
QByteArray Encode(const TestCheckpoint& c) {
    Writer out;
    out.Add(kMagic.constData(), FormatVersion);
    out.Add("edition", Escaped(c.edition));
    out.Add("version", Escaped(c.version));
    out.Add("written", Escaped(WrittenText(c.written)));
    out.Add("OwnerComputer", Escaped(c.owner.computer));
    out.Add("OwnerMachine", IdentityValue(c.owner.machine, IsIdentity));
    out.Add("OwnerBoot", IdentityValue(c.owner.boot, IsIdentity));
    // A process id outside the range ReadFields accepts is written as 0.
    out.Add("OwnerProcess",
            c.owner.process >= 0 && c.owner.process <= Highest<quint32>() ? c.owner.process : 0);
    out.Add("OwnerRun", IdentityValue(c.owner.run, IsRunIdentity));
    out.Add("WorkingFolder", Escaped(c.workingFolder));
    out.Add("StudentName", Escaped(c.state.StudentName));
    out.Add("TimeLeft", c.state.TimeLeft);
    out.Add("ShownTask", c.shownTask);
    out.Add("StartRandom", c.record.startRandom);
    out.Add("Steps", c.record.steps.size());
    for (const TestStep& step : c.record.steps)
        WriteStep(out, step);
    out.Add("ProtocolLines", c.protocol.size());
    for (const QString& line : c.protocol)
        out.Add("Protocol", Escaped(line));
    out.Add("UnsavedResultsLine", Escaped(c.unsavedResultsLine));
    // Lower values become -1, the mark for an unknown size and the lowest number the reader takes.
    out.Add("ResultsSizeBefore", qMax(c.resultsSizeBefore, qint64(-1)));
    out.Add("ProtocolSizeBefore", qMax(c.protocolSizeBefore, qint64(-1)));
    return out.bytes_ + ChecksumLine(out.bytes_);
}

// The order of the checks decides which fault is named: origin, size, completeness, checksum,
// format, edition and version, and only then the fields.
Decoded Parse(const QByteArray& bytes, const QString& edition, const QString& version) {
    if (bytes.isEmpty())
        return {CheckpointFault::Empty, std::nullopt, 0};
    const QByteArray magic = kMagic + ' ';
    // Asks whether the magic begins with the file's start, not the reverse, so that a file cut
    // inside its first word is not taken for a foreign one. The 7 bytes "termiko" pass here, and 7
    // - 72 = -65 below makes them CutShort.
    if (!magic.startsWith(bytes.left(magic.size())))
        return {CheckpointFault::NotCheckpoint, std::nullopt, 1};
    if (bytes.size() > MaxBytes)
        return {CheckpointFault::TooLarge, std::nullopt, 0};
    // A file cut anywhere lacks a whole checksum line at its end.
    const qsizetype checksumAt = bytes.size() - kChecksumLineLength;
    // The first test also protects the index checksumAt - 1 in the third.
    if (checksumAt <= 0 || !bytes.endsWith('\n') || bytes[checksumAt - 1] != '\n' ||
        !bytes.mid(checksumAt).startsWith(kChecksumName + ' '))
        return {CheckpointFault::CutShort, std::nullopt, 0};
    const QByteArray body = bytes.left(checksumAt);
    if (ChecksumLine(body) != bytes.mid(checksumAt))
        return {CheckpointFault::Checksum, std::nullopt, 0};

    QList<QByteArray> lines = body.split('\n');
    lines.removeLast(); // after the body's last line end
    // The limit is 100 + 4000 + 16000 = 20100 lines. An answer, the longest step of fixed length,
    // takes seven, and protocol lines can stand both in steps and in the protocol itself.
    if (lines.size() > 100 + 2 * MaxProtocolLines + 8 * MaxSteps)
        return {CheckpointFault::TooLarge, std::nullopt, 0};
    // A first line with another format number ends here too, before a field is read by the wrong
    // layout.
    if (lines.first() != magic + QByteArray::number(FormatVersion))
        return {CheckpointFault::NotCheckpoint, std::nullopt, 1};
    lines.removeFirst();
    Reader in(std::move(lines));
    try {
        // The program and edition come first: another one's fields need not even parse here.
        {
            // A copy, so that looking ahead does not move the Reader that ReadFields then uses
            // from the edition on.
            Reader head = in;
            if (head.Text("edition") != edition)
                return {CheckpointFault::OtherEdition, std::nullopt, 2};
            if (head.Text("version") != version)
                return {CheckpointFault::OtherVersion, std::nullopt, 3};
        }
        TestCheckpoint c = ReadFields(in);
        return {CheckpointFault::None, std::move(c), 0};
    } catch (const Failure& failure) {
        return {failure.fault, std::nullopt, in.LineNumber() + 1};
    }
}

// Each fault of the enumeration has its text; only a value outside it reaches the empty string at
// the end.
QString FaultText(CheckpointFault fault) {
    switch (fault) {
    case CheckpointFault::None:
        return QStringLiteral("a checkpoint to continue");
    case CheckpointFault::Empty:
        return QStringLiteral("empty");
    case CheckpointFault::CutShort:
        return QStringLiteral("cut short");
    case CheckpointFault::Checksum:
        return QStringLiteral("damaged or edited: its checksum does not match");
    case CheckpointFault::NotCheckpoint:
        return QStringLiteral("not a checkpoint of this program");
    case CheckpointFault::OtherEdition:
        return QStringLiteral("written by the other edition");
    case CheckpointFault::OtherVersion:
        return QStringLiteral("written by another version");
    case CheckpointFault::Malformed:
        return QStringLiteral("a field is malformed");
    case CheckpointFault::OutOfRange:
        return QStringLiteral("a value is out of range");
    case CheckpointFault::TooLarge:
        return QStringLiteral("too large");
    case CheckpointFault::DoesNotReplay:
        return QStringLiteral("edited: its steps do not lead to what it holds");
    }
    return {};
}

} // namespace TestCheckpointCodec
