#include "TestCheckpoint.h"

#include "RandomGenerator.h"

#include <QCryptographicHash>
#include <QStringDecoder>

#include <cmath>
#include <limits>

#ifndef TERMIKO_VERSION
#error "TERMIKO_VERSION must be defined by the build"
#endif

namespace {

const QByteArray kMagic = QByteArrayLiteral("termiko-checkpoint");
const QByteArray kChecksumName = QByteArrayLiteral("sha256");
constexpr qsizetype kChecksumLineLength = 6 + 1 + 64 + 1; // "sha256 <hex>\n"

// The lowest Attainable a test can reach: it falls by every point lost and is never clamped,
// but twelve tasks with their penalties cannot take off more than this.
constexpr qint64 kLowestAttainable = -1000;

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

QByteArray Numbers(const auto& values, int from, int to) {
    QByteArray out;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            out += ' ';
        out += QByteArray::number(qint64(values[i]));
    }
    return out;
}

QByteArray Real(double value) {
    return QByteArray::number(value, 'g', 17);
}

// Builds the body line by line.
class Writer {
public:
    void Add(const char* name, const QByteArray& value) {
        bytes_ += name;
        bytes_ += ' ';
        bytes_ += value;
        bytes_ += '\n';
    }
    void Add(const char* name, qint64 value) { Add(name, QByteArray::number(value)); }
    QByteArray bytes_;
};

struct Failure {
    CheckpointFault fault;
};

// Hands out the body's lines in order; every step throws a Failure naming what was wrong,
// which Decode turns into its answer with the line number.
class Reader {
public:
    explicit Reader(QList<QByteArray> lines) : lines_(std::move(lines)) {}

    int LineNumber() const { return int(next_); }
    bool AtEnd() const { return next_ >= lines_.size(); }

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

    static qint64 CheckedInteger(const QByteArray& word, qint64 lowest, qint64 highest) {
        // Only the form the writer uses: an optional minus, then digits without a leading zero.
        const qsizetype digitsFrom = word.startsWith('-') ? 1 : 0;
        const qsizetype digits = word.size() - digitsFrom;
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

    QList<qint64> Integers(const char* name, int count, qint64 lowest, qint64 highest) {
        const QList<QByteArray> words = Value(name).split(' ');
        if (words.size() != count)
            throw Failure{CheckpointFault::Malformed};
        QList<qint64> values;
        for (const QByteArray& word : words)
            values << CheckedInteger(word, lowest, highest);
        return values;
    }

    double RealNumber(const char* name) {
        const QByteArray word = Value(name);
        bool ok = false;
        const double value = word.toDouble(&ok);
        if (!ok || word.isEmpty() || word.size() > 32)
            throw Failure{CheckpointFault::Malformed};
        if (!std::isfinite(value))
            throw Failure{CheckpointFault::OutOfRange};
        return value;
    }

    QString Text(const char* name) { return Unescaped(Value(name)); }

    static QString Unescaped(const QByteArray& value) {
        QByteArray utf8;
        utf8.reserve(value.size());
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value[i] != '\\') {
                utf8 += value[i];
                continue;
            }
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
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(utf8);
        if (decoder.hasError())
            throw Failure{CheckpointFault::Malformed};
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
    for (QChar c : identity)
        if (c.unicode() > 0x7e)
            return {};
    const QByteArray value = identity.toLatin1();
    return valid(value) ? value : QByteArray();
}

QString CheckedIdentity(Reader& in, const char* name, bool (*valid)(const QByteArray&)) {
    const QByteArray value = in.Value(name);
    if (!valid(value))
        throw Failure{value.size() > TestCheckpointCodec::MaxIdentityLength
                          ? CheckpointFault::TooLarge
                          : CheckpointFault::Malformed};
    return QString::fromLatin1(value);
}

template <typename T> constexpr qint64 Lowest() {
    return std::numeric_limits<T>::min();
}
template <typename T> constexpr qint64 Highest() {
    return std::numeric_limits<T>::max();
}

// Whether values[from..to] hold each of 1..(to - from + 1) once.
bool IsPermutation(const QList<qint64>& values, int from, int to) {
    QList<bool> seen(to - from + 2, false);
    for (int i = from; i <= to; ++i) {
        const qint64 v = values[i];
        if (v < 1 || v > to - from + 1 || seen[v])
            return false;
        seen[v] = true;
    }
    return true;
}

QString WrittenText(const QDateTime& written) {
    return written.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

TestCheckpoint ReadFields(Reader& in) {
    TestCheckpoint c;
    c.edition = in.Text("edition");
    c.version = in.Text("version");
    const QString written = in.Text("written");
    c.written = QDateTime::fromString(written, Qt::ISODate);
    if (!c.written.isValid() || c.written.timeSpec() != Qt::UTC ||
        WrittenText(c.written) != written)
        throw Failure{CheckpointFault::Malformed};
    c.owner.computer = in.Text("OwnerComputer");
    c.owner.machine = CheckedIdentity(in, "OwnerMachine", IsIdentity);
    c.owner.boot = CheckedIdentity(in, "OwnerBoot", IsIdentity);
    c.owner.process = in.Integer("OwnerProcess", 0, Highest<quint32>());
    c.owner.run = CheckedIdentity(in, "OwnerRun", IsRunIdentity);
    c.workingFolder = in.Text("WorkingFolder");

    TestState& s = c.state;
    s.TaskNo = qint32(in.Integer("TaskNo", 1, TestState::kSlots));
    s.Score = qint32(in.Integer("Score", 0, TestState::kTotalPoints));
    s.Attainable = qint32(in.Integer("Attainable", kLowestAttainable, TestState::kTotalPoints));
    s.TimeLeft = quint16(in.Integer("TimeLeft", 0, TestState::kTimeBudget));
    s.Grade = qint32(in.Integer("Grade", 0, 10));
    const QList<qint64> plan = in.Integers("TopicPlan", TestState::kSlots, 1, TestState::kSlots);
    if (!IsPermutation(plan, 0, TestState::kSlots - 1))
        throw Failure{CheckpointFault::OutOfRange};
    for (int k = 1; k <= TestState::kSlots; ++k)
        s.TopicPlan[k] = quint8(plan[k - 1]);
    s.StudentName = in.Text("StudentName");
    s.TaskText = in.Text("TaskText");
    s.InstructionText = in.Text("InstructionText");
    s.OptionCount = qint32(in.Integer("OptionCount", 0, TestState::kMaxOptions));
    static const char* const optionNames[] = {"",
                                              "OptionText1",
                                              "OptionText2",
                                              "OptionText3",
                                              "OptionText4",
                                              "OptionText5",
                                              "OptionText6",
                                              "OptionText7",
                                              "OptionText8",
                                              "OptionText9"};
    for (int i = 1; i <= TestState::kMaxOptions; ++i)
        s.OptionText[i] = in.Text(optionNames[i]);
    const QList<qint64> points =
        in.Integers("OptionPoints", TestState::kMaxOptions, Lowest<qint8>(), Highest<qint8>());
    // Positions beyond OptionCount keep what an earlier task with more options left there.
    const QList<qint64> order =
        in.Integers("DisplayOrder", TestState::kMaxOptions, 0, TestState::kMaxOptions);
    if (!IsPermutation(order, 0, s.OptionCount - 1))
        throw Failure{CheckpointFault::OutOfRange};
    for (int i = 1; i <= TestState::kMaxOptions; ++i) {
        s.OptionPoints[i] = qint8(points[i - 1]);
        s.DisplayOrder[i] = quint8(order[i - 1]);
    }
    s.TaskPoints = qint8(in.Integer("TaskPoints", 0, TestState::kTotalPoints));
    s.HintPenalty = qint8(in.Integer("HintPenalty", Lowest<qint8>(), Highest<qint8>()));
    s.NumAnswer = in.RealNumber("NumAnswer");
    s.NumTolerance = in.RealNumber("NumTolerance");
    s.Pick1 = quint8(in.Integer("Pick1", 0, Highest<quint8>()));
    s.Pick2 = quint8(in.Integer("Pick2", 0, Highest<quint8>()));
    s.Pick3 = quint8(in.Integer("Pick3", 0, Highest<quint8>()));
    s.PickTemp = qint32(in.Integer("PickTemp", Lowest<qint32>(), Highest<qint32>()));
    s.Word1 = in.Text("Word1");
    s.Word2 = in.Text("Word2");
    s.Word3 = in.Text("Word3");
    s.AnswerKind = qint32(in.Integer("AnswerKind", 0, 3));
    s.ChainPos = qint32(in.Integer("ChainPos", 0, 9));
    s.KeepOrder = qint32(in.Integer("KeepOrder", Lowest<qint32>(), Highest<qint32>()));
    s.Finished = qint32(in.Integer("Finished", 0, 1));
    s.TestStarted = in.Integer("TestStarted", 0, 1) != 0;
    s.PictureNo = quint8(in.Integer("PictureNo", 0, 3));
    s.GraphShown = quint8(in.Integer("GraphShown", 0, 2));

    c.randomState = in.Value("Random");
    if (RandomGenerator probe; !probe.RestoreState(c.randomState))
        throw Failure{CheckpointFault::Malformed};
    const qint64 lines = in.Integer("ProtocolLines", 0, TestCheckpointCodec::MaxProtocolLines);
    for (qint64 i = 0; i < lines; ++i)
        c.protocol << in.Text("Protocol");
    c.unsavedResultsLine = in.Text("UnsavedResultsLine");
    if (!c.unsavedResultsLine.isEmpty() && s.Finished == 0)
        throw Failure{CheckpointFault::OutOfRange};
    c.resultsSizeBefore = in.Integer("ResultsSizeBefore", -1, Highest<qint64>());
    c.protocolSizeBefore = in.Integer("ProtocolSizeBefore", -1, Highest<qint64>());
    if (!in.AtEnd())
        throw Failure{CheckpointFault::Malformed};
    return c;
}

QByteArray ChecksumLine(const QByteArray& body) {
    return kChecksumName + ' ' +
           QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n';
}

} // namespace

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
           owner == o.owner && workingFolder == o.workingFolder && randomState == o.randomState &&
           protocol == o.protocol && unsavedResultsLine == o.unsavedResultsLine &&
           resultsSizeBefore == o.resultsSizeBefore && protocolSizeBefore == o.protocolSizeBefore;
}

namespace TestCheckpointCodec {

QString ProgramVersion() {
    return QStringLiteral(TERMIKO_VERSION);
}

QByteArray Encode(const TestCheckpoint& c) {
    const TestState& s = c.state;
    Writer out;
    out.Add(kMagic.constData(), FormatVersion);
    out.Add("edition", Escaped(c.edition));
    out.Add("version", Escaped(c.version));
    out.Add("written", Escaped(WrittenText(c.written)));
    out.Add("OwnerComputer", Escaped(c.owner.computer));
    out.Add("OwnerMachine", IdentityValue(c.owner.machine, IsIdentity));
    out.Add("OwnerBoot", IdentityValue(c.owner.boot, IsIdentity));
    out.Add("OwnerProcess",
            c.owner.process >= 0 && c.owner.process <= Highest<quint32>() ? c.owner.process : 0);
    out.Add("OwnerRun", IdentityValue(c.owner.run, IsRunIdentity));
    out.Add("WorkingFolder", Escaped(c.workingFolder));
    out.Add("TaskNo", s.TaskNo);
    out.Add("Score", s.Score);
    out.Add("Attainable", s.Attainable);
    out.Add("TimeLeft", s.TimeLeft);
    out.Add("Grade", s.Grade);
    out.Add("TopicPlan", Numbers(s.TopicPlan, 1, TestState::kSlots));
    out.Add("StudentName", Escaped(s.StudentName));
    out.Add("TaskText", Escaped(s.TaskText));
    out.Add("InstructionText", Escaped(s.InstructionText));
    out.Add("OptionCount", s.OptionCount);
    for (int i = 1; i <= TestState::kMaxOptions; ++i)
        out.Add(qPrintable(QStringLiteral("OptionText%1").arg(i)), Escaped(s.OptionText[i]));
    out.Add("OptionPoints", Numbers(s.OptionPoints, 1, TestState::kMaxOptions));
    out.Add("DisplayOrder", Numbers(s.DisplayOrder, 1, TestState::kMaxOptions));
    out.Add("TaskPoints", s.TaskPoints);
    out.Add("HintPenalty", s.HintPenalty);
    out.Add("NumAnswer", Real(s.NumAnswer));
    out.Add("NumTolerance", Real(s.NumTolerance));
    out.Add("Pick1", s.Pick1);
    out.Add("Pick2", s.Pick2);
    out.Add("Pick3", s.Pick3);
    out.Add("PickTemp", s.PickTemp);
    out.Add("Word1", Escaped(s.Word1));
    out.Add("Word2", Escaped(s.Word2));
    out.Add("Word3", Escaped(s.Word3));
    out.Add("AnswerKind", s.AnswerKind);
    out.Add("ChainPos", s.ChainPos);
    out.Add("KeepOrder", s.KeepOrder);
    out.Add("Finished", s.Finished);
    out.Add("TestStarted", s.TestStarted ? 1 : 0);
    out.Add("PictureNo", s.PictureNo);
    out.Add("GraphShown", s.GraphShown);
    out.Add("Random", c.randomState);
    out.Add("ProtocolLines", c.protocol.size());
    for (const QString& line : c.protocol)
        out.Add("Protocol", Escaped(line));
    out.Add("UnsavedResultsLine", Escaped(c.unsavedResultsLine));
    out.Add("ResultsSizeBefore", qMax(c.resultsSizeBefore, qint64(-1)));
    out.Add("ProtocolSizeBefore", qMax(c.protocolSizeBefore, qint64(-1)));
    return out.bytes_ + ChecksumLine(out.bytes_);
}

Decoded Decode(const QByteArray& bytes, const QString& edition, const QString& version) {
    if (bytes.isEmpty())
        return {CheckpointFault::Empty, std::nullopt, 0};
    const QByteArray magic = kMagic + ' ';
    if (!magic.startsWith(bytes.left(magic.size())))
        return {CheckpointFault::NotCheckpoint, std::nullopt, 1};
    if (bytes.size() > MaxBytes)
        return {CheckpointFault::TooLarge, std::nullopt, 0};
    // A file cut anywhere lacks a whole checksum line at its end.
    const qsizetype checksumAt = bytes.size() - kChecksumLineLength;
    if (checksumAt <= 0 || !bytes.endsWith('\n') || bytes[checksumAt - 1] != '\n' ||
        !bytes.mid(checksumAt).startsWith(kChecksumName + ' '))
        return {CheckpointFault::CutShort, std::nullopt, 0};
    const QByteArray body = bytes.left(checksumAt);
    if (ChecksumLine(body) != bytes.mid(checksumAt))
        return {CheckpointFault::Checksum, std::nullopt, 0};

    QList<QByteArray> lines = body.split('\n');
    lines.removeLast(); // after the body's last line end
    if (lines.size() > 100 + MaxProtocolLines)
        return {CheckpointFault::TooLarge, std::nullopt, 0};
    if (lines.first() != magic + QByteArray::number(FormatVersion))
        return {CheckpointFault::NotCheckpoint, std::nullopt, 1};
    lines.removeFirst();
    Reader in(std::move(lines));
    try {
        // The program and edition come first: another one's fields need not even parse here.
        {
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
    }
    return {};
}

} // namespace TestCheckpointCodec
