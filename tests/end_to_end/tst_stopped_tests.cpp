// A test the program is killed in, as a power cut or a crash kills it (SIGKILL: nothing of the
// program runs on the way out), on a real display server. Started again in the same folder, the
// program asks whether that pupil goes on: Yes brings back the same task, score and time left,
// No records the test as stopped. A finished test whose protocol was not yet saved is saved
// without a question. Killed at random moments again and again, the results file and
// "Protokol" stay whole and every test in one is in the other.

#include "CheckpointIn.h"
#include "TestCheckpoint.h"
#include "Desktop.h"
#include "EditionTexts.h"
#include "ProtocolBlockCodec.h"
#include "ResultsFileName.h"
#include "ResultsLineCodec.h"
#include "Windows1251.h"
#include "WorkFiles.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

using Desktop::Keys;
using Desktop::WaitForWindow;
using Desktop::WindowShown;

namespace {

const QString kTitleScreen = QStringLiteral("Тытульная застаўка");
const QString kRegistration = QStringLiteral("Знакомство.");
const QString kTest = QStringLiteral("Тест по астрономии №1");
const QString kResults = QStringLiteral("Итог работы");
const QString kBox = QStringLiteral("Termiko");

// A classroom's working folder and the user's data folder of the program started in it.
struct Classroom {
    Classroom() {
        QFile list(folder.filePath(QStringLiteral("8a.kl")));
        if (list.open(QIODevice::WriteOnly))
            list.write(Windows1251::Encode(QStringLiteral("Иванов Иван\r\nПетрова Анна\r\n")));
    }

    QString File(const QString& name) const { return folder.filePath(name); }
    QString ResultsPath() const { return File(ResultsFileName(Desktop::ComputerName())); }
    QString ProtocolPath() const { return File(QStringLiteral("Protokol")); }
    QString CheckpointPath() const {
        return CheckpointIn(folder.path(), Desktop::ComputerName());
    }

    std::optional<TestCheckpoint> Checkpoint() const {
        const QString path = CheckpointPath();
        if (path.isEmpty())
            return std::nullopt;
        return TestCheckpointCodec::Decode(WorkFiles::Read(path), QStringLiteral("ru")).checkpoint;
    }

    QTemporaryDir folder;
    QTemporaryDir home;
};

bool StartOnce(QProcess& termiko, const Classroom& room) {
    QProcessEnvironment environment = Desktop::ProgramEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), room.home.path());
    termiko.setProcessEnvironment(environment);
    termiko.setWorkingDirectory(room.folder.path());
    termiko.setProcessChannelMode(QProcess::ForwardedChannels);
    const Desktop::Command command = Desktop::ProgramCommand(QStringLiteral(TERMIKO_RU));
    termiko.start(command.program, command.arguments);
    if (termiko.waitForStarted() && WaitForWindow(kTitleScreen, true, 30000))
        return true;
    qWarning("the program did not show its title screen: %s, exit code %d",
             termiko.state() == QProcess::Running          ? "still running"
             : termiko.exitStatus() == QProcess::CrashExit ? "crashed"
                                                           : "ended",
             termiko.exitCode());
    return false;
}

// Started again as a computer is after a power cut, a moment after the kill. A bare X server now
// and then refuses the one connection that follows a killed client's at once ("could not connect
// to display"); the program then ends before it has a window, and it is started once more, as a
// pupil would start it again. A program that stays up without its title screen is a failure.
bool Start(QProcess& termiko, const Classroom& room) {
    QTest::qWait(300);
    if (StartOnce(termiko, room))
        return true;
    if (termiko.state() == QProcess::Running)
        return false;
    QTest::qWait(1000);
    return StartOnce(termiko, room);
}

// A program that has ended already (keys answered its exit question) has no process to kill;
// its id is 0 then, and a kill of 0 would hit this test's whole process group, the X server too.
// The display may list the killed program's window a moment longer: the next start is to be
// seen by its own window, not by that one.
void Kill(QProcess& termiko) {
    const pid_t pid = pid_t(termiko.processId());
    if (pid > 0)
        ::kill(pid, SIGKILL);
    termiko.waitForFinished(10000);
    WaitForWindow(kTitleScreen, false, 5000);
}

// The program asks about a stopped test once its screens are made, right after the first frame:
// a sanitized build on a busy machine may take seconds to make them. Where no question is due,
// a shorter look is enough to see that none comes.
bool AskedAboutAStoppedTest(int waitMs = 20000) {
    return WaitForWindow(kBox, true, waitMs);
}

// Title, registration, the first pupil, the test. A slow start (a sanitized build under a
// compositor) may not have the keyboard yet at the first key: the key is pressed again while the
// title screen is still all there is, as a pupil would press it again.
bool StartATest() {
    bool opened = false;
    for (int press = 0; press < 3 && !opened; ++press) {
        QTest::qWait(500);
        Keys({QStringLiteral("space")});
        opened = WaitForWindow(kRegistration, true, 5000);
    }
    if (!opened)
        return false;
    Keys({"Down", "Return", "Return", "Return"});
    return WaitForWindow(kTest);
}

// Whatever can be read of both files: a fault of a line or a block, or empty. Every test has its
// results line and its protocol block, in the files or, for a finished test whose protocol the
// kill kept from its file, in the checkpoint still; a stop never leaves half of one.
QString FilesFault(const Classroom& room, QSet<QString>* tests = nullptr) {
    const QByteArray results = WorkFiles::Read(room.ResultsPath());
    const QByteArray protocol = WorkFiles::Read(room.ProtocolPath());
    for (const QByteArray* bytes : {&results, &protocol}) {
        const QString fault = WorkFiles::Cp1251CrLfFault(*bytes);
        if (!fault.isEmpty())
            return fault;
    }
    QSet<QString> fromResults;
    for (const QString& line : WorkFiles::Cp1251Lines(results)) {
        const std::optional<ReadResultsLine> read = ResultsLineCodec::parse(line);
        if (!read)
            return QStringLiteral("not a results line: ") + line;
        fromResults << read->fields.pupil + QLatin1Char('|') + read->fields.dateTime;
    }
    QSet<QString> fromProtocol;
    const QStringList lines = WorkFiles::Cp1251Lines(protocol);
    for (qsizetype from = 0; from < lines.size();) {
        if (!ProtocolBlockCodec::isSeparator(lines.at(from)))
            return QStringLiteral("no separator at line %1").arg(from + 1);
        qsizetype to = from + 1;
        while (to < lines.size() && !ProtocolBlockCodec::isSeparator(lines.at(to)))
            ++to;
        const std::optional<ReadProtocolBlock> block =
            ProtocolBlockCodec::parse(lines.mid(from + 1, to - from - 1));
        if (!block)
            return QStringLiteral("the block at line %1 is not whole").arg(from + 1);
        fromProtocol << block->summary.fields.pupil + QLatin1Char('|') +
                            block->summary.fields.dateTime;
        from = to;
    }
    if (const std::optional<TestCheckpoint> kept = room.Checkpoint();
        kept && kept->state.Finished != 0) {
        const std::optional<ReadProtocolBlock> block = ProtocolBlockCodec::parse(
            QStringList(kept->protocol) << ProtocolBlockCodec::closingLine());
        if (!block)
            return QStringLiteral("the finished test's checkpoint holds no whole block");
        fromProtocol << block->summary.fields.pupil + QLatin1Char('|') +
                            block->summary.fields.dateTime;
        if (!kept->unsavedResultsLine.isEmpty()) {
            const std::optional<ReadResultsLine> read =
                ResultsLineCodec::parse(kept->unsavedResultsLine);
            if (!read)
                return QStringLiteral("the checkpoint's results line is no results line");
            fromResults << read->fields.pupil + QLatin1Char('|') + read->fields.dateTime;
        }
    }
    if (fromResults != fromProtocol)
        return QStringLiteral("results lines and protocol blocks differ: %1 against %2")
            .arg(QStringList(fromResults.values()).join(QStringLiteral(", ")),
                 QStringList(fromProtocol.values()).join(QStringLiteral(", ")));
    if (tests)
        *tests = fromResults;
    return QString();
}

} // namespace

class StoppedTestsTest : public QObject {
    Q_OBJECT

private slots:
    void aKilledTestGoesOnOrIsRecordedAsStopped_data();
    void aKilledTestGoesOnOrIsRecordedAsStopped();
    void killedAtRandomMomentsNothingIsLost();
};

void StoppedTestsTest::aKilledTestGoesOnOrIsRecordedAsStopped_data() {
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("goOn");
    for (const char* moment :
         {"between answers", "while a box is open", "as the countdown writes"}) {
        QTest::addRow("%s, Yes", moment) << QString::fromLatin1(moment) << true;
        QTest::addRow("%s, No", moment) << QString::fromLatin1(moment) << false;
    }
    QTest::newRow("while the results are up") << QStringLiteral("results") << false;
}

void StoppedTestsTest::aKilledTestGoesOnOrIsRecordedAsStopped() {
    QFETCH(QString, moment);
    QFETCH(bool, goOn);
    Classroom room;
    QProcess first;
    QVERIFY(Start(first, room));
    QVERIFY2(StartATest(), "the test did not start");
    Keys({"1", "Return", "Return"});
    QTest::qWait(1200);
    if (moment == QLatin1String("while a box is open")) {
        Keys({"Escape"});
        QVERIFY2(WaitForWindow(kBox), "Esc did not ask whether to stop");
    } else if (moment == QLatin1String("as the countdown writes")) {
        // Kept every ten seconds: the kill comes right after a write of the countdown's.
        const QDateTime kept = QFileInfo(room.CheckpointPath()).lastModified();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(room.CheckpointPath()).lastModified() != kept, 12000);
    } else if (moment == QLatin1String("results")) {
        Keys({"Escape"});
        QVERIFY(WaitForWindow(kBox));
        Keys({"Return"});
        QVERIFY(WaitForWindow(kResults));
    }
    const std::optional<TestCheckpoint> before = room.Checkpoint();
    QVERIFY2(before, "no whole checkpoint of the running test");
    Kill(first);

    QProcess again;
    QVERIFY(Start(again, room));
    if (moment == QLatin1String("results")) {
        // Saved without a question: the results line was there, the block comes now.
        QVERIFY(!AskedAboutAStoppedTest(3000));
        QTRY_VERIFY(!QFile::exists(room.CheckpointPath()));
        QSet<QString> tests;
        const QString fault = FilesFault(room, &tests);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(tests.size(), 1);
        Kill(again);
        return;
    }
    QVERIFY2(AskedAboutAStoppedTest(), "no question about the stopped test");
    if (goOn) {
        Keys({"Return"});
        QVERIFY2(WaitForWindow(kTest), "Yes did not bring the test back");
        QTest::qWait(500);
        const std::optional<TestCheckpoint> after = room.Checkpoint();
        QVERIFY(after);
        QCOMPARE(after->state.TaskText, before->state.TaskText);
        QCOMPARE(after->state.OptionText, before->state.OptionText);
        QCOMPARE(after->state.Score, before->state.Score);
        QCOMPARE(after->state.TaskNo, before->state.TaskNo);
        QVERIFY(after->state.TimeLeft <= before->state.TimeLeft);
        QVERIFY(after->state.TimeLeft + 10 >= before->state.TimeLeft);
        QVERIFY(after->protocol.last().startsWith(QStringLiteral("Тест был прерван и продолжен")));
        Keys({"Escape"});
        QVERIFY(WaitForWindow(kBox));
        Keys({"Return"});
    } else {
        Keys({"Tab", "Return"});
    }
    QVERIFY2(WaitForWindow(kResults), "the stopped test did not end");
    Keys({"shift+Tab", "Return"});
    QVERIFY(WaitForWindow(kResults, false));
    QTRY_VERIFY(!QFile::exists(room.CheckpointPath()));
    Kill(again);

    QSet<QString> tests;
    const QString fault = FilesFault(room, &tests);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(tests.size(), 1);
    const QStringList protocol = WorkFiles::Cp1251Lines(WorkFiles::Read(room.ProtocolPath()));
    const QStringList results = WorkFiles::Cp1251Lines(WorkFiles::Read(room.ResultsPath()));
    if (goOn) {
        QCOMPARE(protocol.filter(QStringLiteral("Тест был прерван и продолжен, перерыв")).size(),
                 1);
    } else {
        QVERIFY(protocol.contains(RussianTexts().engine.stoppedLine));
        const std::optional<ReadResultsLine> line = ResultsLineCodec::parse(results.first());
        QVERIFY(line);
        QCOMPARE(line->fields.seconds, 600 - int(before->state.TimeLeft));
        QCOMPARE(line->fields.score, before->state.Score);
    }
    // Everything answered before the kill is in the protocol.
    for (const QString& answered : before->protocol)
        QVERIFY2(protocol.contains(answered), qPrintable(answered));
}

// Twenty kills at random moments of random play, each start going on with or ending the stopped
// test at random: after each, both files are whole and agree, and a checkpoint left behind is a
// whole one.
void StoppedTestsTest::killedAtRandomMomentsNothingIsLost() {
    bool seedGiven = false;
    const quint32 given = qEnvironmentVariable("TERMIKO_KILL_SEED").toUInt(&seedGiven);
    const quint32 seed = seedGiven ? given : QRandomGenerator::global()->generate();
    qInfo("kills seeded with %u (TERMIKO_KILL_SEED repeats them)", seed);
    QRandomGenerator random(seed);
    Classroom room;
    int resumed = 0;
    int stopped = 0;
    for (int kill = 0; kill < 20; ++kill) {
        QProcess termiko;
        QVERIFY2(Start(termiko, room), qPrintable(QStringLiteral("start %1").arg(kill + 1)));
        if (QFile::exists(room.CheckpointPath()) && room.Checkpoint() &&
            room.Checkpoint()->state.Finished == 0) {
            QVERIFY2(AskedAboutAStoppedTest(),
                     qPrintable(QStringLiteral("start %1").arg(kill + 1)));
            if (random.bounded(2) == 0) {
                Keys({"Return"});
                ++resumed;
            } else {
                Keys({"Tab", "Return"});
                ++stopped;
            }
        } else {
            StartATest();
        }
        // A few answers, Esc now and then, a key for whatever is in front, then a random wait.
        const int steps = random.bounded(4);
        for (int step = 0; step < steps; ++step) {
            switch (random.bounded(5)) {
            case 0:
                Keys({"Escape"});
                break;
            case 1:
                Keys({"shift+Tab", "Return"});
                break;
            default:
                Keys({QString::number(random.bounded(1, 4)), "Return", "Return"});
            }
        }
        QTest::qWait(random.bounded(2500));
        Kill(termiko);

        const QString fault = FilesFault(room);
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("after kill %1: %2").arg(kill + 1).arg(fault)));
        if (QFile::exists(room.CheckpointPath()))
            QVERIFY2(
                room.Checkpoint(),
                qPrintable(QStringLiteral("after kill %1: a checkpoint not whole").arg(kill + 1)));
    }
    qInfo("%d stopped tests went on, %d were recorded as stopped", resumed, stopped);
}

QTEST_GUILESS_MAIN(StoppedTestsTest)
#include "tst_stopped_tests.moc"
