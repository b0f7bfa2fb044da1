// The checkpoint's text: a test in progress written down and read back goes on exactly as it
// would have gone, and a text that does not hold what a running test can hold is refused with
// the reason.

#include "PlayedTest.h"

#include <QCryptographicHash>
#include <QTest>

using namespace Qt::StringLiterals;
using Fault = CheckpointFault;
Q_DECLARE_METATYPE(CheckpointFault)

namespace {

// The text with one line replaced and its checksum made to fit again, as someone who knows the
// format would edit it.
QByteArray Edited(const QByteArray& text, const QByteArray& linePrefix, const QByteArray& line) {
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast(); // after the last line end
    lines.removeLast(); // the checksum
    for (QByteArray& l : lines) {
        if (l.startsWith(linePrefix)) {
            l = line;
            break;
        }
    }
    const QByteArray body = lines.join('\n') + '\n';
    return body + "sha256 " + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() +
           '\n';
}

} // namespace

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
    void aRandomStateNotWrittenByTheLibraryIsRefused_data();
    void aRandomStateNotWrittenByTheLibraryIsRefused();
};

void CheckpointCodecTest::aTestReadBackGoesOnAsItWould_data() {
    QTest::addColumn<bool>("belarusian");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("answers");
    const QString pupil = QStringLiteral("Іваноў Іван (8a)");
    QTest::newRow("ru, the first task on screen") << false << pupil << "";
    QTest::newRow("ru, two right answers into the chain") << false << pupil << "rr";
    QTest::newRow("ru, a wrong answer ended the chain") << false << pupil << "rw";
    QTest::newRow("be, the first task on screen") << true << pupil << "";
    QTest::newRow("be, three right answers into the chain") << true << pupil << "rrr";
    QTest::newRow("be, a wrong answer ended the chain") << true << pupil << "w";
    QTest::newRow("ru, a name with backslashes") << false << QStringLiteral("Ли\\на (8\\n)") << "r";
}

void CheckpointCodecTest::aTestReadBackGoesOnAsItWould() {
    QFETCH(bool, belarusian);
    QFETCH(QString, pupil);
    QFETCH(QString, answers);
    const EditionTexts& texts = belarusian ? BelarusianTexts() : RussianTexts();
    EngineRig played(texts);
    played.StartWithFirstTopic(1, pupil);
    for (QChar a : answers) {
        a == u'r' ? played.AnswerRight() : played.AnswerWrong();
        played.engine.CountdownTick();
    }
    QVERIFY(played.engine.IsRunning());

    const TestCheckpoint saved = CheckpointOf(played);
    const TestCheckpointCodec::Decoded read =
        TestCheckpointCodec::Decode(TestCheckpointCodec::Encode(saved), texts.editionCode);
    QCOMPARE(read.fault, Fault::None);
    QVERIFY(read.checkpoint.has_value());
    QVERIFY(*read.checkpoint == saved);
    QCOMPARE(read.checkpoint->state.StudentName, played.state.StudentName);

    // A fresh program continues from what was read; the same answer then brings the same next
    // task, protocol and state, and the generator draws on as the uninterrupted one.
    EngineRig resumed(texts);
    resumed.state = read.checkpoint->state;
    QVERIFY(resumed.random.RestoreState(read.checkpoint->randomState));
    resumed.protocol = read.checkpoint->protocol;
    played.AnswerRight();
    resumed.AnswerRight();
    QCOMPARE(resumed.state.TaskText, played.state.TaskText);
    QCOMPARE(resumed.protocol, played.protocol);
    QVERIFY(CheckpointOf(resumed) == CheckpointOf(played));
    for (int i = 0; i < 50; ++i)
        QCOMPARE(resumed.random.Random(1000 + i), played.random.Random(1000 + i));
}

void CheckpointCodecTest::aTextComesBackAsItWas_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("backslashes, also before n") << QStringLiteral("a\\b\\nc\\");
    QTest::newRow("line ends of all kinds") << QStringLiteral("a\nb\r\nc\r");
    QTest::newRow("a tab and an escape") << QStringLiteral("a\tb\x1b[31m");
    QTest::newRow("Belarusian letters") << QStringLiteral("Ўсё ў парадку, ґ і ё");
    QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F600");
    QTest::newRow("blanks at both ends") << QStringLiteral("  a b  ");
    QTest::newRow("the longest text") << QString(TestCheckpointCodec::MaxTextLength, u'я');
}

// Every text field and protocol line takes any text up to the cap, one line each in the file.
void CheckpointCodecTest::aTextComesBackAsItWas() {
    QFETCH(QString, text);
    EngineRig rig;
    Play(rig, QStringLiteral("r"));
    TestCheckpoint saved = CheckpointOf(rig);
    saved.state.StudentName = saved.state.TaskText = saved.state.OptionText[9] = text;
    saved.state.Word3 = text;
    saved.owner.computer = saved.workingFolder = text;
    saved.protocol << text << text;
    const QByteArray encoded = TestCheckpointCodec::Encode(saved);
    QCOMPARE(encoded.count('\n'), TestCheckpointCodec::Encode(CheckpointOf(rig)).count('\n') + 2);
    const TestCheckpointCodec::Decoded read = TestCheckpointCodec::Decode(encoded, u"ru"_s);
    QCOMPARE(read.fault, Fault::None);
    QVERIFY(*read.checkpoint == saved);
    QCOMPARE(read.checkpoint->protocol.last(), text);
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
    QTest::newRow("identities and sizes unknown")
        << QString() << qint64(0) << QString() << qint64(-1) << true;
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
    saved.owner.machine = saved.owner.boot = machine;
    saved.owner.process = process;
    saved.owner.run = run;
    saved.resultsSizeBefore = saved.protocolSizeBefore = size;
    const TestCheckpointCodec::Decoded read =
        TestCheckpointCodec::Decode(TestCheckpointCodec::Encode(saved), u"ru"_s);
    QCOMPARE(read.fault, Fault::None);
    QCOMPARE(*read.checkpoint == saved, readAsWritten);
    const CheckpointOwner& owner = read.checkpoint->owner;
    QCOMPARE(owner.computer, saved.owner.computer);
    QVERIFY(owner.machine == machine || owner.machine.isEmpty());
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
    const QByteArray tooLong =
        "StudentName "_ba + QByteArray(TestCheckpointCodec::MaxTextLength + 1, 'a');
    QTest::newRow("task number 0") << "TaskNo "_ba
                                   << "TaskNo 0"_ba << Fault::OutOfRange;
    QTest::newRow("task number 5") << "TaskNo "_ba
                                   << "TaskNo 5"_ba << Fault::OutOfRange;
    QTest::newRow("task number beyond 32 bits") << "TaskNo "_ba
                                                << "TaskNo 4294967297"_ba << Fault::OutOfRange;
    QTest::newRow("score above 30") << "Score "_ba
                                    << "Score 31"_ba << Fault::OutOfRange;
    QTest::newRow("score below 0") << "Score "_ba
                                   << "Score -1"_ba << Fault::OutOfRange;
    QTest::newRow("time beyond the budget") << "TimeLeft "_ba
                                            << "TimeLeft 601"_ba << Fault::OutOfRange;
    QTest::newRow("time of 16 bits plus one") << "TimeLeft "_ba
                                              << "TimeLeft 65537"_ba << Fault::OutOfRange;
    QTest::newRow("grade 11") << "Grade "_ba
                              << "Grade 11"_ba << Fault::OutOfRange;
    QTest::newRow("a topic twice in the plan") << "TopicPlan "_ba
                                               << "TopicPlan 1 1 3 4"_ba << Fault::OutOfRange;
    QTest::newRow("three topics in the plan") << "TopicPlan "_ba
                                              << "TopicPlan 1 2 3"_ba << Fault::Malformed;
    QTest::newRow("ten options") << "OptionCount "_ba
                                 << "OptionCount 10"_ba << Fault::OutOfRange;
    QTest::newRow("an option shown twice")
        << "DisplayOrder "_ba
        << "DisplayOrder 1 1 1 1 1 1 1 1 1"_ba << Fault::OutOfRange;
    QTest::newRow("a tenth option shown")
        << "DisplayOrder "_ba
        << "DisplayOrder 1 2 3 4 5 6 7 8 10"_ba << Fault::OutOfRange;
    QTest::newRow("option points beyond a signed byte")
        << "OptionPoints "_ba
        << "OptionPoints 128 0 0 0 0 0 0 0 0"_ba << Fault::OutOfRange;
    QTest::newRow("pick beyond a byte") << "Pick1 "_ba
                                        << "Pick1 256"_ba << Fault::OutOfRange;
    QTest::newRow("answer kind 4") << "AnswerKind "_ba
                                   << "AnswerKind 4"_ba << Fault::OutOfRange;
    QTest::newRow("chain position 10") << "ChainPos "_ba
                                       << "ChainPos 10"_ba << Fault::OutOfRange;
    QTest::newRow("finished 2") << "Finished "_ba
                                << "Finished 2"_ba << Fault::OutOfRange;
    QTest::newRow("right answer not a number") << "NumAnswer "_ba
                                               << "NumAnswer nan"_ba << Fault::OutOfRange;
    QTest::newRow("right answer text") << "NumAnswer "_ba
                                       << "NumAnswer 1,5"_ba << Fault::Malformed;
    QTest::newRow("leading zero") << "Score "_ba
                                  << "Score 05"_ba << Fault::Malformed;
    QTest::newRow("plus sign") << "Score "_ba
                               << "Score +5"_ba << Fault::Malformed;
    QTest::newRow("letters after the number") << "Score "_ba
                                              << "Score 5x"_ba << Fault::Malformed;
    QTest::newRow("no value") << "Score "_ba
                              << "Score"_ba << Fault::Malformed;
    QTest::newRow("a field renamed") << "Score "_ba
                                     << "Points 5"_ba << Fault::Malformed;
    QTest::newRow("an unknown escape") << "StudentName "_ba
                                       << "StudentName a\\qb"_ba << Fault::Malformed;
    QTest::newRow("not UTF-8") << "StudentName "_ba
                               << "StudentName \xff\xfe"_ba << Fault::Malformed;
    QTest::newRow("a text beyond the cap") << "StudentName "_ba << tooLong << Fault::TooLarge;
    QTest::newRow("a random state too short") << "Random "_ba
                                              << "Random 1 2 3"_ba << Fault::Malformed;
    QTest::newRow("more protocol lines than a test writes")
        << "ProtocolLines "_ba
        << "ProtocolLines 2001"_ba << Fault::OutOfRange;
    QTest::newRow("a protocol line fewer than counted") << "Protocol "_ba
                                                        << "Word1 x"_ba << Fault::Malformed;
    QTest::newRow("written in local time")
        << "written "_ba
        << "written 2002-05-07T09:07:30+02:00"_ba << Fault::Malformed;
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
    QTest::newRow("a machine's identity beyond ASCII")
        << "OwnerMachine "_ba
        << "OwnerMachine 4f1c2a9b\xc3\xa9"_ba << Fault::Malformed;
    QTest::newRow("a machine's identity with a control character")
        << "OwnerMachine "_ba
        << "OwnerMachine 4f1c\t2a9b"_ba << Fault::Malformed;
    QTest::newRow("a boot's identity beyond its length")
        << "OwnerBoot "_ba
        << "OwnerBoot "_ba + QByteArray(65, 'a') << Fault::TooLarge;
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
    QTest::newRow("a process beyond 32 bits") << "OwnerProcess "_ba
                                              << "OwnerProcess 4294967296"_ba << Fault::OutOfRange;
    QTest::newRow("a results size below unknown") << "ResultsSizeBefore "_ba
                                                  << "ResultsSizeBefore -2"_ba << Fault::OutOfRange;
    QTest::newRow("a protocol size beyond 64 bits")
        << "ProtocolSizeBefore "_ba
        << "ProtocolSizeBefore 99999999999999999999"_ba << Fault::Malformed;
    QTest::newRow("a working folder beyond the cap")
        << "WorkingFolder "_ba
        << "WorkingFolder /"_ba + QByteArray(TestCheckpointCodec::MaxTextLength, 'a')
        << Fault::TooLarge;
    QTest::newRow("picture 4") << "PictureNo "_ba
                               << "PictureNo 4"_ba << Fault::OutOfRange;
    QTest::newRow("graph 3") << "GraphShown "_ba
                             << "GraphShown 3"_ba << Fault::OutOfRange;
    QTest::newRow("a results line while the test runs")
        << "UnsavedResultsLine "_ba
        << "UnsavedResultsLine x; балл:1 из 30"_ba << Fault::OutOfRange;
    QTest::newRow("the other edition") << "edition "_ba
                                       << "edition be"_ba << Fault::OtherEdition;
    QTest::newRow("another version") << "version "_ba
                                     << "version 0.9"_ba << Fault::OtherVersion;
}

void CheckpointCodecTest::aValueNoTestCanHoldIsRefused() {
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, line);
    QFETCH(Fault, fault);
    EngineRig rig;
    Play(rig, QStringLiteral("r"));
    const QByteArray text = TestCheckpointCodec::Encode(CheckpointOf(rig));
    QVERIFY(text.startsWith(field) || text.contains("\n" + field));
    // Untouched, the same text is a checkpoint, so the edit is what gets refused.
    QCOMPARE(TestCheckpointCodec::Decode(text, u"ru"_s).fault, Fault::None);
    const QByteArray edited = Edited(text, field, line);
    QVERIFY(edited != text);
    const TestCheckpointCodec::Decoded read = TestCheckpointCodec::Decode(edited, u"ru"_s);
    QCOMPARE(read.fault, fault);
    QVERIFY(!read.checkpoint.has_value());
}

void CheckpointCodecTest::aRandomStateNotWrittenByTheLibraryIsRefused_data() {
    QTest::addColumn<QByteArray>("text");
    RandomGenerator source;
    source.Seed(7);
    const QByteArray state = source.SaveState();
    QList<QByteArray> words = state.split(' ');
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one number short") << words.mid(1).join(' ');
    QTest::newRow("one number more") << state + " 1";
    QList<QByteArray> big = words;
    big[3] = "4294967296";
    QTest::newRow("a number beyond 32 bits") << big.join(' ');
    QList<QByteArray> negative = words;
    negative[3] = "-1";
    QTest::newRow("a negative number") << negative.join(' ');
    QTest::newRow("a blank at the end") << state + ' ';
    QTest::newRow("a line end inside") << QByteArray(state).replace(' ', '\n');
}

void CheckpointCodecTest::aRandomStateNotWrittenByTheLibraryIsRefused() {
    QFETCH(QByteArray, text);
    RandomGenerator generator;
    generator.Seed(42);
    RandomGenerator untouched;
    untouched.Seed(42);
    QVERIFY(!generator.RestoreState(text));
    for (int i = 0; i < 20; ++i)
        QCOMPARE(generator.Random(1 << 30), untouched.Random(1 << 30));
}

QTEST_GUILESS_MAIN(CheckpointCodecTest)
#include "tst_checkpoint_codec.moc"
