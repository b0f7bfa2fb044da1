// The checkpoint's text: a test in progress written down and read back is the same test, rebuilt
// by playing its steps again; a text that does not hold what a running test can hold is refused
// with the reason; an edit with the checksum made to fit reads as no better a test, and the file
// holds no answer of the task on screen.

#include "PlayedTest.h"
#include "ProtocolBlockCodec.h"

#include <QCryptographicHash>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using Fault = CheckpointFault;
// Columns of QTest's tables hold their values through the metatype system, so a type that stands
// in addColumn and QFETCH is declared to it here. Fault is only an alias, and the declaration
// names the type itself.
Q_DECLARE_METATYPE(CheckpointFault)
// Makes the text of an edited checkpoint from the one the engine kept.
using Edit = std::function<QByteArray(TestCheckpoint)>;
// The edits travel in the data table as values too, so that a row can bring its own way of
// tampering along with the fault it must lead to.
Q_DECLARE_METATYPE(Edit)

namespace {

// The body's lines with the checksum made to fit again, as someone who knows the format seals
// an edit.
QByteArray Sealed(const QList<QByteArray>& lines) {
    // The checksum covers the body with its last line end: the lines "a" and "b" are hashed as
    // "a\nb\n", and the sha256 line follows with 64 hex digits and a line end of its own. Without
    // that last '\n' in the hash the edit would be refused for its checksum and not for what it
    // changed.
    const QByteArray body = lines.join('\n') + '\n';
    return body + "sha256 " + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() +
           '\n';
}

// Undoes what Sealed does: "a\nb\nsha256 ...\n" splits into "a", "b", the checksum's line and an
// empty piece, and the two removals leave "a" and "b". It takes a whole encoded text, since
// removeLast needs something to remove.
QList<QByteArray> BodyLines(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast(); // after the last line end
    lines.removeLast(); // the checksum
    return lines;
}

// The text with one line replaced, sealed again.
QByteArray Edited(const QByteArray& text, const QByteArray& linePrefix, const QByteArray& line) {
    // Only the first line that matches is changed. Callers end the prefix with a blank where a
    // longer name begins alike, so "Protocol " passes over "ProtocolLines" and "Steps " does not
    // touch "Step answer". A prefix that matches nothing leaves the lines as they were, which the
    // callers catch by comparing the result with the text they began with.
    QList<QByteArray> lines = BodyLines(text);
    for (QByteArray& l : lines) {
        if (l.startsWith(linePrefix)) {
            l = line;
            break;
        }
    }
    return Sealed(lines);
}

// The text with a line put in after the first that starts with the prefix, sealed again.
QByteArray Inserted(const QByteArray& text, const QByteArray& afterPrefix, const QByteArray& line) {
    // Made for fields the format does not have: they cannot replace a line, so they go in behind
    // one that exists. The loop stops at the first match, and the line put in is not looked at
    // again.
    QList<QByteArray> lines = BodyLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(afterPrefix)) {
            lines.insert(i + 1, line);
            break;
        }
    }
    return Sealed(lines);
}

// The whole state but the time left.
bool SameState(TestState a, const TestState& b) {
    // The first state is taken by value, so levelling its time left does not touch the test it
    // came from. The time is left out because the two tests compared need not have used the same
    // number of seconds.
    a.TimeLeft = b.TimeLeft;
    // Two otherwise default checkpoints carry the states, so the comparison is the checkpoint's
    // own and there is no second list of fields here to keep up to date.
    TestCheckpoint x, y;
    x.state = a;
    y.state = b;
    return x == y;
}

// A checkpoint of each kind of step: an answer, the countdown's line of a pause, a restart, and
// an answer after it.
TestCheckpoint CheckpointOfEveryStep() {
    // The order matters to the tests that edit this text: the first "Step answer" line is the
    // right answer given before the pause, and the "Lines" step comes from the countdown tick that
    // finds its clock two minutes on.
    EngineRig played;
    Play(played, u"r"_s);
    *played.countdownClock.time += std::chrono::minutes(2);
    played.engine.CountdownTick();
    EngineRig resumed;
    // A second rig takes over the checkpoint kept last, as a new run of the program would. Going
    // on with the first rig would leave no restart among the steps.
    resumed.engine.Resume(played.kept.last());
    resumed.AnswerRight();
    return CheckpointOf(resumed);
}

} // namespace

// QTest pairs the slots by name: it runs the one ending in _data to fill the table, then the other
// once for each row. Renaming one of a pair without the other parts the test from its rows. A
// private slot here is taken for a test, which is why the helpers stand outside the class.
class CheckpointCodecTest : public QObject {
    Q_OBJECT

private slots:
    void aTestReadBackGoesOnAsItWould_data();
    void aTestReadBackGoesOnAsItWould();
    void aTextComesBackAsItWas_data();
    void aTextComesBackAsItWas();
    void anOwnerIsReadAsWrittenOrAsUnknown_data();
    void anOwnerIsReadAsWrittenOrAsUnknown();
    void aValueNoTestCanHoldIsRefused_data();
    void aValueNoTestCanHoldIsRefused();
    void anEditSealedAgainReadsAsNoBetterTest_data();
    void anEditSealedAgainReadsAsNoBetterTest();
    void theFileHoldsNoAnswerOfTheTaskOnScreen_data();
    void theFileHoldsNoAnswerOfTheTaskOnScreen();
    void aRandomStateNotWrittenByTheLibraryIsRefused_data();
    void aRandomStateNotWrittenByTheLibraryIsRefused();
    void skippedNumbersAreTheNumbersDrawn_data();
    void skippedNumbersAreTheNumbersDrawn();
};

void CheckpointCodecTest::aTestReadBackGoesOnAsItWould_data() {
    QTest::addColumn<bool>("belarusian");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("answers");
    // The name mixes letters of the Belarusian alphabet with digits and brackets, so both editions
    // have to carry it through the text unchanged.
    const QString pupil = QStringLiteral("Іваноў Іван (8a)");
    QTest::newRow("ru, the first task on screen") << false << pupil << "";
    QTest::newRow("ru, two right answers into the chain") << false << pupil << "rr";
    QTest::newRow("ru, a wrong answer ended the chain") << false << pupil << "rw";
    QTest::newRow("be, the first task on screen") << true << pupil << "";
    QTest::newRow("be, three right answers into the chain") << true << pupil << "rrr";
    QTest::newRow("be, a wrong answer ended the chain") << true << pupil << "w";
    // In C++ these are single backslashes: the name holds a backslash followed by the letter n,
    // not a line end. A writer that escaped line ends but not backslashes would read it back as
    // two lines.
    QTest::newRow("ru, a name with backslashes") << false << QStringLiteral("Ли\\на (8\\n)") << "r";
}

void CheckpointCodecTest::aTestReadBackGoesOnAsItWould() {
    QFETCH(bool, belarusian);
    QFETCH(QString, pupil);
    QFETCH(QString, answers);
    const EditionTexts& texts = belarusian ? BelarusianTexts() : RussianTexts();
    EngineRig played(texts);
    played.StartWithFirstTopic(1, pupil);
    // The same steps as Play, written out because Play has no parameter for the pupil's name. An
    // empty string of answers leaves the first task on screen.
    for (QChar a : answers) {
        a == u'r' ? played.AnswerRight() : played.AnswerWrong();
        played.engine.CountdownTick();
    }
    // A row whose answers ended the test would compare finished tests and show nothing about going
    // on, so the rows must stop short of the end.
    QVERIFY(played.engine.IsRunning());

    const TestCheckpoint saved = CheckpointOf(played);
    // The edition's code goes in from outside, as the running program's, and a text of the other
    // edition is refused with a fault of its own.
    const TestCheckpointCodec::Decoded read =
        TestCheckpointCodec::Decode(TestCheckpointCodec::Encode(saved), texts.editionCode);
    QCOMPARE(read.fault, Fault::None);
    QVERIFY(read.checkpoint.has_value());
    QVERIFY(*read.checkpoint == saved);
    QCOMPARE(read.checkpoint->state.StudentName, played.state.StudentName);

    // A fresh program continues from what was read; the same answer then brings the same next
    // task, protocol and state, and the generator draws on as the uninterrupted one.
    EngineRig resumed(texts);
    // The fresh rig is given nothing but the checkpoint read back: no start and no earlier
    // answers. Whatever the text failed to carry shows up as a difference below.
    resumed.engine.Resume(*read.checkpoint);
    played.AnswerRight();
    resumed.AnswerRight();
    QVERIFY(SameState(resumed.state, played.state));
    QCOMPARE(resumed.protocol.mid(0, saved.protocol.size()), saved.protocol);
    QCOMPARE(resumed.protocol.mid(saved.protocol.size() + 1),
             played.protocol.mid(saved.protocol.size()));
    // Each pass draws once from both generators, so they stay in step, and the range changes from
    // 1000 to 1049. One number taken too many or too few while resuming would put all later draws
    // out of place.
    for (int i = 0; i < 50; ++i)
        QCOMPARE(resumed.random.Random(1000 + i), played.random.Random(1000 + i));
}

void CheckpointCodecTest::aTextComesBackAsItWas_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // The text reads a, backslash, b, backslash, n, c, backslash. Unescaping in the wrong order
    // would turn its middle into a line end, and the last backslash has nothing behind it to
    // escape.
    QTest::newRow("backslashes, also before n") << QStringLiteral("a\\b\\nc\\");
    QTest::newRow("line ends of all kinds") << QStringLiteral("a\nb\r\nc\r");
    QTest::newRow("a tab and an escape") << QStringLiteral("a\tb\x1b[31m");
    QTest::newRow("Belarusian letters") << QStringLiteral("Ўсё ў парадку, ґ і ё");
    // This character takes two units in a QString and four bytes in UTF-8, so a reader or writer
    // that went unit by unit would break it.
    QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F600");
    // A blank also parts a field's name from its value. The reader may take off only that one, and
    // trimming the line would lose the others.
    QTest::newRow("blanks at both ends") << QStringLiteral("  a b  ");
    // The letter takes two bytes in UTF-8, so this text has twice the cap in bytes and must still
    // be accepted: the cap counts the characters of the text and not the bytes of the file.
    QTest::newRow("the longest text") << QString(TestCheckpointCodec::MaxTextLength, u'я');
}

// Every text field, step text and protocol line takes any text up to the cap, one line each in
// the file, and reads back as it was.
void CheckpointCodecTest::aTextComesBackAsItWas() {
    QFETCH(QString, text);
    // The pause and the answers among the steps give the loop below both kinds of step that hold
    // text.
    TestCheckpoint saved = CheckpointOfEveryStep();
    const qsizetype linesBefore = TestCheckpointCodec::Encode(saved).count('\n');
    // These three fields have a line each already, so new text in them must not change the number
    // of lines, even when the text itself holds line ends.
    saved.state.StudentName = saved.owner.computer = saved.workingFolder = text;
    saved.protocol << text << text;
    for (TestStep& step : saved.record.steps) {
        if (step.kind == TestStep::Kind::Lines)
            step.lines << text;
        if (step.kind == TestStep::Kind::Answer)
            step.answer.numText1 = step.answer.numCaption2 = text;
    }
    const QByteArray encoded = TestCheckpointCodec::Encode(saved);
    // Three lines more: two for the protocol lines added and one for the line added to the pause's
    // step. The answers' texts replace what was there. A line end that went out unescaped would
    // raise the count.
    QCOMPARE(encoded.count('\n'), linesBefore + 3);
    // Parse and not Decode: the name, the steps and the protocol were changed by hand and no
    // longer agree with each other, so playing the steps again would refuse them. Only the reading
    // of the text is under test here.
    const TestCheckpointCodec::Decoded read = TestCheckpointCodec::Parse(encoded, u"ru"_s);
    QCOMPARE(read.fault, Fault::None);
    const TestCheckpoint& c = *read.checkpoint;
    QCOMPARE(c.state.StudentName, text);
    QCOMPARE(c.owner.computer, text);
    QCOMPARE(c.workingFolder, text);
    QCOMPARE(c.protocol, saved.protocol);
    QVERIFY(c.record == saved.record);
    // Encoding what was read must give the same bytes, which also catches a field that is read but
    // written in another form.
    QCOMPARE(TestCheckpointCodec::Encode(c), encoded);
}

void CheckpointCodecTest::anOwnerIsReadAsWrittenOrAsUnknown_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<qint64>("process");
    QTest::addColumn<QString>("run");
    QTest::addColumn<qint64>("size"); // of the results file and of the protocol
    QTest::addColumn<bool>("readAsWritten");
    const QString run = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString machine = QStringLiteral("{5C8A0B21-6D3E-4F7A-9B1C-2D3E4F5A6B7C}");
    QTest::newRow("all known") << machine << qint64(4294967295) << run << qint64(1) << true;
    // The marks of the unknown: an empty identity, process 0 and size -1. They are valid values,
    // so this row comes back as written.
    QTest::newRow("identities and sizes unknown")
        << QString() << qint64(0) << QString() << qint64(-1) << true;
    // 2 to the power of 50, far more than 32 bits hold, shows that the sizes keep their full width
    // on the way through the text.
    QTest::newRow("a results file beyond a terabyte")
        << machine << qint64(1) << run << (qint64(1) << 50) << true;
    QTest::newRow("a machine's identity beyond ASCII")
        << QStringLiteral("машина") << qint64(7) << run << qint64(0) << false;
    QTest::newRow("a machine's identity beyond its length")
        << QString(65, u'a') << qint64(7) << run << qint64(0) << false;
    QTest::newRow("a process that no system numbers")
        << machine << qint64(-5) << run << qint64(0) << false;
    QTest::newRow("a run not of hex digits")
        << machine << qint64(7) << QStringLiteral("run") << qint64(0) << false;
    // -1 is the mark of an unknown size, and anything below it has no meaning. -7 is therefore
    // written as -1, and the checkpoint stays readable.
    QTest::newRow("a size below unknown") << machine << qint64(7) << run << qint64(-7) << false;
}

// What the system names the machine, boot and process by, and the run's own identity, come back
// as they were; a value the reader would refuse is written as unknown, never as a checkpoint
// that cannot be read again.
void CheckpointCodecTest::anOwnerIsReadAsWrittenOrAsUnknown() {
    QFETCH(QString, machine);
    QFETCH(qint64, process);
    QFETCH(QString, run);
    QFETCH(qint64, size);
    QFETCH(bool, readAsWritten);
    EngineRig rig;
    Play(rig, QStringLiteral("r"));
    TestCheckpoint saved = CheckpointOf(rig);
    // Machine and boot get the same value, and so do the two sizes below, so one row tries the
    // rule on both fields of each pair.
    saved.owner.machine = saved.owner.boot = machine;
    saved.owner.process = process;
    saved.owner.run = run;
    saved.resultsSizeBefore = saved.protocolSizeBefore = size;
    const TestCheckpointCodec::Decoded read =
        TestCheckpointCodec::Decode(TestCheckpointCodec::Encode(saved), u"ru"_s);
    QCOMPARE(read.fault, Fault::None);
    // Checked both ways: in the rows marked false the checkpoint must differ from the one saved,
    // so a value the writer should have dropped cannot slip through under the looser checks that
    // follow.
    QCOMPARE(*read.checkpoint == saved, readAsWritten);
    const CheckpointOwner& owner = read.checkpoint->owner;
    QCOMPARE(owner.computer, saved.owner.computer);
    QVERIFY(owner.machine == machine || owner.machine.isEmpty());
    // Both were given the same text, so both must be kept or both dropped. The check before it has
    // already pinned the machine to one of these two outcomes.
    QCOMPARE(owner.boot, owner.machine);
    QVERIFY(owner.process == process || owner.process == 0);
    QVERIFY(owner.run == run || owner.run.isEmpty());
    QVERIFY(read.checkpoint->resultsSizeBefore == size || read.checkpoint->resultsSizeBefore == -1);
    QCOMPARE(read.checkpoint->protocolSizeBefore, read.checkpoint->resultsSizeBefore);
    QCOMPARE(read.checkpoint->workingFolder, saved.workingFolder);
}

void CheckpointCodecTest::aValueNoTestCanHoldIsRefused_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Fault>("fault");
    // One character past the cap. aTextComesBackAsItWas takes a text of exactly the cap, so the
    // two tests hold the limit from both sides.
    const QByteArray tooLong =
        "StudentName "_ba + QByteArray(TestCheckpointCodec::MaxTextLength + 1, 'a');
    QTest::newRow("time beyond the budget") << "TimeLeft "_ba
                                            << "TimeLeft 601"_ba << Fault::OutOfRange;
    // Cut to 16 bits, 65537 becomes 1, a time a test may well have. The range has to be checked
    // before the number is narrowed.
    QTest::newRow("time of 16 bits plus one") << "TimeLeft "_ba
                                              << "TimeLeft 65537"_ba << Fault::OutOfRange;
    // A number has one spelling in the file. "05" would be 5 and in range, so the fault is the
    // form and not the value; the plus sign below is refused for the same reason.
    QTest::newRow("leading zero") << "TimeLeft "_ba
                                  << "TimeLeft 05"_ba << Fault::Malformed;
    QTest::newRow("plus sign") << "TimeLeft "_ba
                               << "TimeLeft +5"_ba << Fault::Malformed;
    QTest::newRow("letters after the number") << "TimeLeft "_ba
                                              << "TimeLeft 5x"_ba << Fault::Malformed;
    QTest::newRow("no value") << "TimeLeft "_ba
                              << "TimeLeft"_ba << Fault::Malformed;
    QTest::newRow("a field renamed") << "TimeLeft "_ba
                                     << "Seconds 5"_ba << Fault::Malformed;
    QTest::newRow("an unknown escape") << "StudentName "_ba
                                       << "StudentName a\\qb"_ba << Fault::Malformed;
    QTest::newRow("a line end left bare") << "StudentName "_ba
                                          << "StudentName a\rb"_ba << Fault::Malformed;
    // The bytes FF and FE occur nowhere in valid UTF-8. Reading them with replacement characters
    // would quietly change the pupil's name.
    QTest::newRow("not UTF-8") << "StudentName "_ba
                               << "StudentName \xff\xfe"_ba << Fault::Malformed;
    QTest::newRow("a text beyond the cap") << "StudentName "_ba << tooLong << Fault::TooLarge;
    QTest::newRow("a random state too short") << "StartRandom "_ba
                                              << "StartRandom 1 2 3"_ba << Fault::Malformed;
    QTest::newRow("a task on screen not named by a digest")
        << "ShownTask "_ba
        << "ShownTask 3 из 3"_ba << Fault::Malformed;
    QTest::newRow("more steps than a test takes") << "Steps "_ba
                                                  << "Steps 2001"_ba << Fault::OutOfRange;
    QTest::newRow("a step of no kind the engine takes") << "Step answer"_ba
                                                        << "Step guess 0 0"_ba << Fault::Malformed;
    // The first number behind the kind of step is how many random numbers were skipped before it,
    // the second tells of its box. The first needs a cap because playing the steps again has to
    // skip as many.
    QTest::newRow("more numbers skipped than years of a program left open")
        << "Step answer"_ba
        << "Step answer 250000001 0"_ba << Fault::OutOfRange;
    QTest::newRow("a step in a box of its own") << "Step answer"_ba
                                                << "Step answer 0 2"_ba << Fault::OutOfRange;
    QTest::newRow("a step without its box") << "Step answer"_ba
                                            << "Step answer 0"_ba << Fault::Malformed;
    // The ticks are nine digits, each 0 or 1. This row has ten digits, the next one the right
    // length with a 2 in it.
    QTest::newRow("a tenth position ticked") << "Ticked "_ba
                                             << "Ticked 0000000001"_ba << Fault::Malformed;
    QTest::newRow("a position ticked twice") << "Ticked "_ba
                                             << "Ticked 000000002"_ba << Fault::Malformed;
    QTest::newRow("a stop longer than the calendar")
        << "StoppedFor "_ba
        << "StoppedFor 100000000001"_ba << Fault::OutOfRange;
    QTest::newRow("a step of no lines") << "Lines "_ba
                                        << "Lines 0"_ba << Fault::OutOfRange;
    QTest::newRow("more protocol lines than a test writes")
        << "ProtocolLines "_ba
        << "ProtocolLines 2001"_ba << Fault::OutOfRange;
    // The count in "ProtocolLines" stays as it was while the first of the lines it promises is
    // replaced by another field, so the reader comes upon a name it does not expect.
    QTest::newRow("a protocol line fewer than counted") << "Protocol "_ba
                                                        << "Word1 x"_ba << Fault::Malformed;
    // The time is well formed, but with an offset. The checkpoint is written in UTC, and another
    // zone is refused, not converted.
    QTest::newRow("written in local time")
        << "written "_ba
        << "written 2002-05-07T09:07:30+02:00"_ba << Fault::Malformed;
    // The version has to match exactly, later or earlier. Both rows count from FormatVersion and
    // so go on testing its neighbours when it is raised.
    QTest::newRow("a later format version")
        << "termiko-checkpoint "_ba
        << "termiko-checkpoint "_ba + QByteArray::number(TestCheckpointCodec::FormatVersion + 1)
        << Fault::NotCheckpoint;
    QTest::newRow("the format before")
        << "termiko-checkpoint "_ba
        << "termiko-checkpoint "_ba + QByteArray::number(TestCheckpointCodec::FormatVersion - 1)
        << Fault::NotCheckpoint;
    QTest::newRow("the first format version") << "termiko-checkpoint "_ba
                                              << "termiko-checkpoint 1"_ba << Fault::NotCheckpoint;
    // C3 A9 is a valid letter in UTF-8, so it is the rule of ASCII for identities that refuses the
    // line and not the decoding of its bytes.
    QTest::newRow("a machine's identity beyond ASCII")
        << "OwnerMachine "_ba
        << "OwnerMachine 4f1c2a9b\xc3\xa9"_ba << Fault::Malformed;
    QTest::newRow("a machine's identity with a control character")
        << "OwnerMachine "_ba
        << "OwnerMachine 4f1c\t2a9b"_ba << Fault::Malformed;
    QTest::newRow("a boot's identity beyond its length")
        << "OwnerBoot "_ba
        << "OwnerBoot "_ba + QByteArray(65, 'a') << Fault::TooLarge;
    // Hex digits all, but one short of the 32 that a run's identity has. The rows after it keep
    // the length and break the alphabet: capitals, then a "g" as the last digit.
    QTest::newRow("a run of 31 digits") << "OwnerRun "_ba
                                        << "OwnerRun "_ba + QByteArray(31, 'a') << Fault::Malformed;
    QTest::newRow("a run in capitals")
        << "OwnerRun "_ba
        << "OwnerRun 9A8B7C6D5E4F30211203F4E5D6C7B8A9"_ba << Fault::Malformed;
    QTest::newRow("a run not hex")
        << "OwnerRun "_ba
        << "OwnerRun 9a8b7c6d5e4f30211203f4e5d6c7b8ag"_ba << Fault::Malformed;
    QTest::newRow("a negative process") << "OwnerProcess "_ba
                                        << "OwnerProcess -1"_ba << Fault::OutOfRange;
    // 4294967296 is 2 to the power of 32, one more than the process number that
    // anOwnerIsReadAsWrittenOrAsUnknown reads back as written.
    QTest::newRow("a process beyond 32 bits") << "OwnerProcess "_ba
                                              << "OwnerProcess 4294967296"_ba << Fault::OutOfRange;
    QTest::newRow("a results size below unknown") << "ResultsSizeBefore "_ba
                                                  << "ResultsSizeBefore -2"_ba << Fault::OutOfRange;
    // Twenty digits do not fit into 64 bits, so there is no number whose range could be checked:
    // the fault is Malformed, where -2 in the row above is OutOfRange.
    QTest::newRow("a protocol size beyond 64 bits")
        << "ProtocolSizeBefore "_ba
        << "ProtocolSizeBefore 99999999999999999999"_ba << Fault::Malformed;
    // The slash counts too: with it the path is one character longer than the cap.
    QTest::newRow("a working folder beyond the cap")
        << "WorkingFolder "_ba
        << "WorkingFolder /"_ba + QByteArray(TestCheckpointCodec::MaxTextLength, 'a')
        << Fault::TooLarge;
    // The line is well formed and gets through the reading of the text. It is refused because a
    // test that is still running has no results line waiting to be written.
    QTest::newRow("a results line while the test runs")
        << "UnsavedResultsLine "_ba
        << "UnsavedResultsLine x; балл:1 из 30"_ba << Fault::DoesNotReplay;
    QTest::newRow("the other edition") << "edition "_ba
                                       << "edition be"_ba << Fault::OtherEdition;
    QTest::newRow("another version") << "version "_ba
                                     << "version 0.9"_ba << Fault::OtherVersion;
}

void CheckpointCodecTest::aValueNoTestCanHoldIsRefused() {
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, line);
    QFETCH(Fault, fault);
    const QByteArray text = TestCheckpointCodec::Encode(CheckpointOfEveryStep());
    // The field must stand at the start of a line. Found only in the middle of one, it would not
    // be matched by Edited, and the row would test an untouched text.
    QVERIFY(text.startsWith(field) || text.contains("\n" + field));
    // Untouched, the same text is a checkpoint, so the edit is what gets refused.
    QCOMPARE(TestCheckpointCodec::Decode(text, u"ru"_s).fault, Fault::None);
    const QByteArray edited = Edited(text, field, line);
    QVERIFY(edited != text);
    const TestCheckpointCodec::Decoded read = TestCheckpointCodec::Decode(edited, u"ru"_s);
    QCOMPARE(read.fault, fault);
    QVERIFY(!read.checkpoint.has_value());
}

void CheckpointCodecTest::anEditSealedAgainReadsAsNoBetterTest_data() {
    QTest::addColumn<bool>("finished");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Fault>("fault");
    // Wraps a change to the checkpoint's fields into an edit that encodes the result, which seals
    // it with a fitting checksum. The change is copied into the edit, because the edit runs in the
    // test function, after this one has returned.
    const auto encoded = [](const std::function<void(TestCheckpoint&)>& change) {
        return Edit([change](TestCheckpoint c) {
            change(c);
            return TestCheckpointCodec::Encode(c);
        });
    };
    const EngineTexts& t = RussianTexts().engine;

    // The format has no field for the score: it comes out of playing the steps again. A line that
    // offers one is refused as malformed instead of being passed over.
    QTest::newRow("a score written in") << false << Edit([](TestCheckpoint c) {
        return Inserted(TestCheckpointCodec::Encode(c), "TimeLeft ", "Score 29");
    }) << Fault::Malformed;
    QTest::newRow("the task's points written in") << false << Edit([](TestCheckpoint c) {
        return Inserted(TestCheckpointCodec::Encode(c), "TimeLeft ", "OptionPoints 3 0 0 0");
    }) << Fault::Malformed;
    // Finds the protocol's line of an answer that earned 0 and puts a well-formed line of 3 points
    // out of 3 in its place. Played again, the recorded wrong answer still gives 0, and the
    // protocols differ.
    QTest::newRow("the wrong answer's points made full")
        << false << encoded([&t](TestCheckpoint& c) {
               for (QString& line : c.protocol)
                   if (line.startsWith(t.pointsLabel + u'0'))
                       line = ProtocolBlockCodec::pointsLine(t, 3, 3);
           })
        << Fault::DoesNotReplay;
    // Moves each tick one position down and the first one to the end, so as many options stay
    // ticked, but others. Position 0 is left out, as the options count from 1.
    QTest::newRow("another option ticked, the protocol as it was")
        << false << encoded([](TestCheckpoint& c) {
               AnswerSnapshot& a = c.record.steps.first().answer;
               std::rotate(a.chosen.begin() + 1, a.chosen.begin() + 2, a.chosen.end());
           })
        << Fault::DoesNotReplay;
    QTest::newRow("the wrong answer left out")
        << false << encoded([](TestCheckpoint& c) { c.record.steps.removeFirst(); })
        << Fault::DoesNotReplay;
    // A valid state of the generator from another seed: it reads well, but the tasks drawn from it
    // are not those that the protocol and the digest tell of.
    QTest::newRow("another test's random numbers") << false << encoded([](TestCheckpoint& c) {
        RandomGenerator other;
        other.Seed(99);
        c.record.startRandom = other.SaveState();
    }) << Fault::DoesNotReplay;
    QTest::newRow("the task on screen drawn again with a number more skipped")
        << false << encoded([](TestCheckpoint& c) { ++c.record.steps.first().skipped; })
        << Fault::DoesNotReplay;
    // The digest is made by the codec's own function, so its form is right. Only drawing the task
    // again from the steps shows that it belongs to a task that was not on screen.
    QTest::newRow("the task on screen named as another") << false << encoded([](TestCheckpoint& c) {
        TestState other = c.state;
        other.TaskText += u'.';
        c.shownTask = TestCheckpointCodec::ShownTaskDigest(other);
    }) << Fault::DoesNotReplay;
    // Only the step's copy of the line changes, while the protocol keeps the first wording, so the
    // two contradict each other.
    QTest::newRow("the countdown's line rewritten") << false << encoded([](TestCheckpoint& c) {
        for (TestStep& step : c.record.steps)
            if (step.kind == TestStep::Kind::Lines)
                step.lines.first() += u'!';
    }) << Fault::DoesNotReplay;
    QTest::newRow("another pupil's name") << false << encoded([](TestCheckpoint& c) {
        c.state.StudentName = u"Отличник Олег (8a)"_s;
    }) << Fault::DoesNotReplay;
    QTest::newRow("a results line put in") << false << encoded([](TestCheckpoint& c) {
        c.unsavedResultsLine = u"Иванов Иван (8a) 07.05.2002 9:05; балл:29 из 30"_s;
    }) << Fault::DoesNotReplay;
    QTest::newRow("the finished test's results line raised")
        << true << encoded([](TestCheckpoint& c) {
               c.unsavedResultsLine.replace(u"балл:0"_s, u"балл:29"_s);
           })
        << Fault::DoesNotReplay;
    QTest::newRow("the finished test's summary raised") << true << encoded([&t](TestCheckpoint& c) {
        c.protocol.last().replace(t.summaryScoreLabel + u'0', t.summaryScoreLabel + u"29"_s);
    }) << Fault::DoesNotReplay;
    // The finished test used some seconds before it ended, which the test function checks. A full
    // budget contradicts the end recorded among its steps.
    QTest::newRow("the finished test's time left raised")
        << true << encoded([](TestCheckpoint& c) { c.state.TimeLeft = TestState::kTimeBudget; })
        << Fault::DoesNotReplay;
    // The state still says finished, but without the last step the test played again is one that
    // goes on.
    QTest::newRow("the finished test's end left out")
        << true << encoded([](TestCheckpoint& c) { c.record.steps.removeLast(); })
        << Fault::DoesNotReplay;
}

// A test killed at 0 points, its wrong answer behind it and the countdown's line of a pause in
// its protocol, a few seconds used, or ended there with its results line still to be written:
// edited with the checksum made to fit, it is refused as edited, never read with a better score.
void CheckpointCodecTest::anEditSealedAgainReadsAsNoBetterTest() {
    QFETCH(bool, finished);
    QFETCH(Edit, edit);
    QFETCH(Fault, fault);
    EngineRig rig;
    // The second topic opens with a task of options, as the next line checks. The row that moves
    // the ticks needs one, since a task that asks for a number has no options ticked.
    rig.StartWithFirstTopic(2);
    QCOMPARE(rig.state.AnswerKind, 1);
    rig.AnswerWrong();
    *rig.countdownClock.time += std::chrono::minutes(2);
    // The first of the five ticks finds the clock two minutes on and writes the line of the pause;
    // all five together make sure that some of the budget is used, so that raising the time left
    // changes something.
    for (int second = 0; second < 5; ++second)
        rig.engine.CountdownTick();
    QVERIFY(rig.state.TimeLeft < TestState::kTimeBudget);
    // Several rows look for a score or points of 0 in the texts and raise them. With another score
    // they would find nothing to replace.
    QCOMPARE(rig.state.Score, 0);
    if (finished) {
        rig.screen.answerYes = true;
        rig.engine.ConfirmEarlyEnd();
        QCOMPARE(rig.state.Finished, 1);
    }
    // A finished test as it is kept before its results line is in the file.
    const TestCheckpoint kept = finished ? rig.kept.at(rig.kept.size() - 2) : rig.kept.last();
    // A running test has no results line waiting, and this finished one has it still. The check
    // makes sure that the checkpoint picked from the list is the right one.
    QCOMPARE(kept.unsavedResultsLine.isEmpty(), !finished);
    QCOMPARE(TestCheckpointCodec::Decode(TestCheckpointCodec::Encode(kept), u"ru"_s).fault,
             Fault::None);

    const QByteArray edited = edit(kept);
    // An edit that matched nothing would leave a valid checkpoint, and the failure would then look
    // like one of the codec. This tells the two apart.
    QVERIFY(edited != TestCheckpointCodec::Encode(kept));
    const TestCheckpointCodec::Decoded read = TestCheckpointCodec::Decode(edited, u"ru"_s);
    QCOMPARE(read.fault, fault);
    QVERIFY(!read.checkpoint);
}

void CheckpointCodecTest::theFileHoldsNoAnswerOfTheTaskOnScreen_data() {
    QTest::addColumn<int>("firstTopic");
    QTest::addColumn<QString>("steps");
    // Each topic's chain from its start: options to tick, to choose, one number and two.
    const QString chain = u"rrrrrr"_s;
    for (int topic = 1; topic <= TestState::kSlots; ++topic) {
        // k counts the right answers before the file is looked at: 0 is the topic's first task, 2
        // plays "rr", 6 the whole string. That makes seven rows a topic.
        for (int k = 0; k <= chain.size(); ++k)
            QTest::addRow("topic %d, after %d right answers", topic, k) << topic << chain.left(k);
    }
}

// Whatever the task on screen, the file neither names a field of its answer nor holds its right
// number or texts (but where the protocol of answered tasks holds the same), and it is the same
// file whatever the task's points and right number are.
void CheckpointCodecTest::theFileHoldsNoAnswerOfTheTaskOnScreen() {
    QFETCH(int, firstTopic);
    QFETCH(QString, steps);
    EngineRig rig;
    rig.StartWithFirstTopic(firstTopic);
    // PlayStep lets the animation draw while notices are open and does nothing once the test has
    // ended, so a chain that ends early is harmless here and is skipped below.
    for (QChar step : steps)
        PlayStep(rig, step);
    if (!rig.engine.IsRunning())
        QSKIP("the chain ended the test before");
    const TestState& s = rig.state;
    const QByteArray file = TestCheckpointCodec::Encode(CheckpointOf(rig));
    const QString protocol = rig.protocol.join(u'\n');

    // What the file's texts hold, apart from its numbers.
    QByteArray texts;
    // Collects only what the file holds as text. Digests, counts and the state of the generator
    // are full of digits, and a short right number would turn up in them by chance.
    for (const QByteArray& line : BodyLines(file)) {
        // Compared by prefix, so "OptionText" would also catch a numbered "OptionText1". The blank
        // in "Random " keeps it to that very name, and "StartRandom", which the file does hold,
        // begins otherwise.
        for (const char* field : {"TaskNo", "Score", "Attainable", "OptionPoints", "TaskPoints",
                                  "HintPenalty", "NumAnswer", "NumTolerance", "TaskText",
                                  "OptionText", "DisplayOrder", "Pick", "Word", "Random "})
            QVERIFY2(!line.startsWith(field), line.constData());
        const QByteArray name = line.left(line.indexOf(' '));
        for (const char* field :
             {"StudentName", "Protocol", "Line", "Number1", "Number2", "Caption1", "Caption2",
              "UnsavedResultsLine", "EndedAt", "EndedOn", "OwnerComputer", "WorkingFolder"}) {
            // The whole name is compared, so "Protocol" does not bring in the count in
            // "ProtocolLines". The line end keeps two neighbouring texts from forming a match that
            // stands in neither.
            if (name == field)
                texts += line.mid(name.size() + 1) + '\n';
        }
    }
    // The task's text is looked for in the whole file and not only in the collected texts, as it
    // is too long to turn up by chance.
    QVERIFY(!file.contains(s.TaskText.toUtf8()));
    QStringList seen{s.TaskText};
    for (int i = 1; i <= s.OptionCount; ++i)
        seen << s.OptionText[i];
    // The right number in the ways it may be written: 7.2 gives "7.2" and "7,2", then "7", "7.2",
    // "7.20" and "7.200".
    if (s.AnswerKind >= 2) {
        seen << QString::number(s.NumAnswer) << QString::number(s.NumAnswer).replace(u'.', u',');
        for (int decimals = 0; decimals <= 3; ++decimals)
            seen << QString::number(s.NumAnswer, 'f', decimals);
    }
    // A single character such as "7" would be found in almost any text, so it is not looked for.
    // Nor is a text that the protocol of answered tasks holds, since the file carries that
    // protocol.
    for (const QString& text : seen) {
        if (text.size() >= 2 && !protocol.contains(text))
            QVERIFY2(!texts.contains(text.toUtf8()), qPrintable(text));
    }

    // Another answer to the same task on screen: the same file.
    const TestState asPlayed = rig.state;
    // Changes the points, the right number and its tolerance under the task on screen, whose text
    // stays. Position 0 of the points is left alone, as the options count from 1.
    std::reverse(rig.state.OptionPoints.begin() + 1, rig.state.OptionPoints.end());
    rig.state.NumAnswer += 17;
    rig.state.NumTolerance *= 3;
    rig.state.TaskPoints = qint8(rig.state.TaskPoints + 1);
    rig.state.HintPenalty = qint8(rig.state.HintPenalty + 1);
    // CheckpointOf gives a fixed time of writing and a fixed owner, so two encodings may differ
    // only by what the test holds. Equal bytes then mean that nothing in the file, the digest of
    // the task included, depends on the answer.
    QCOMPARE(TestCheckpointCodec::Encode(CheckpointOf(rig)), file);
    rig.state = asPlayed;
}

void CheckpointCodecTest::aRandomStateNotWrittenByTheLibraryIsRefused_data() {
    QTest::addColumn<QByteArray>("text");
    // A real state serves as the pattern, and each row but the empty one spoils it in one place.
    // The refusal then comes from that one fault.
    RandomGenerator source;
    source.Seed(7);
    const QByteArray state = source.SaveState();
    QList<QByteArray> words = state.split(' ');
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one number short") << words.mid(1).join(' ');
    QTest::newRow("one number more") << state + " 1";
    QList<QByteArray> big = words;
    // One more than 32 bits hold; cut to 32 bits it would become 0 and pass for a number of the
    // state.
    big[3] = "4294967296";
    QTest::newRow("a number beyond 32 bits") << big.join(' ');
    QList<QByteArray> negative = words;
    negative[3] = "-1";
    QTest::newRow("a negative number") << negative.join(' ');
    QTest::newRow("a blank at the end") << state + ' ';
    // The numbers and their count are right, and only one kind of separator is wrong. Reading that
    // takes any white space for a blank would accept it.
    QTest::newRow("a line end inside") << QByteArray(state).replace(' ', '\n');
}

void CheckpointCodecTest::aRandomStateNotWrittenByTheLibraryIsRefused() {
    QFETCH(QByteArray, text);
    RandomGenerator generator;
    generator.Seed(42);
    RandomGenerator untouched;
    untouched.Seed(42);
    // A refused text must also leave the generator as it was. Its twin with the same seed shows
    // this: had the first numbers of a bad text been taken over before the fault was found, the
    // draws below would part.
    QVERIFY(!generator.RestoreState(text));
    for (int i = 0; i < 20; ++i)
        QCOMPARE(generator.Random(1 << 30), untouched.Random(1 << 30));
}

void CheckpointCodecTest::skippedNumbersAreTheNumbersDrawn_data() {
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("range");
    QTest::newRow("none") << 0 << 3;
    QTest::newRow("one of three") << 1 << 3;
    QTest::newRow("the animation's colours") << 300 << 255;
    // The sum is 1073741825. Among 32-bit numbers three whole ranges of that size fit, and about a
    // quarter is left over that cannot be spread evenly, so one draw may use up more than one
    // number of the engine.
    QTest::newRow("ranges that reject numbers") << 1000 << (1 << 30) + 1;
}

// A generator that skips as many of its engine's numbers as another drew goes on as that one.
void CheckpointCodecTest::skippedNumbersAreTheNumbersDrawn() {
    QFETCH(int, draws);
    QFETCH(int, range);
    RandomGenerator drawn;
    drawn.Seed(5);
    RandomGenerator skipped;
    skipped.Seed(5);
    // The count is taken as a difference, so the test does not rest on the generator starting from
    // 0 after its seed.
    const quint64 before = drawn.Draws();
    for (int i = 0; i < draws; ++i)
        drawn.Random(range);
    // At least and not exactly: a draw uses one number of the engine or, when some are rejected,
    // several. This is why a step records the numbers skipped and not the calls made.
    QVERIFY(drawn.Draws() - before >= quint64(draws));
    skipped.Skip(drawn.Draws() - before);
    QCOMPARE(skipped.Draws(), drawn.Draws());
    // Equal states mean that all later numbers agree as well. The draws after it show the same
    // through the function that the program itself uses.
    QCOMPARE(skipped.SaveState(), drawn.SaveState());
    for (int i = 0; i < 20; ++i)
        QCOMPARE(skipped.Random(1000), drawn.Random(1000));
}

// Makes a main with a QCoreApplication and no windows, enough for an engine played against a rig.
// The moc file is included below it because the class with Q_OBJECT is declared in this source and
// not in a header.
QTEST_GUILESS_MAIN(CheckpointCodecTest)
#include "tst_checkpoint_codec.moc"
