// A pupil's whole test, stopped at any point: the file writes of one test played by keys to its
// end and its protocol saved are recorded under strace, every state a kill (everything done so
// far) or a power cut (only what was flushed, see FolderStates.h) at any of them leaves is laid
// in the working folder, and the program is started on it as the computer is started again.
// Whatever it asks is answered, the test is let to end, and the program is closed from its title
// screen. Then the folder holds one results line and one protocol block of the test, or neither
// when nothing of the test had reached it: never a line without its block, never two, no half
// line, and no checkpoint of the test left behind.

#include "Desktop.h"
#include "FolderStates.h"
#include "ProtocolBlockCodec.h"
#include "ResultsFileName.h"
#include "ResultsLineCodec.h"
#include "TestCheckpoint.h"
#include "Windows1251.h"
#include "WorkFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>

using Desktop::Keys;
using Desktop::WaitForWindow;
using Desktop::WindowShown;

namespace {

const QString kTitleScreen = QStringLiteral("Тытульная застаўка");
const QString kRegistration = QStringLiteral("Знакомство.");
const QString kTest = QStringLiteral("Тест по астрономии №1");
const QString kResults = QStringLiteral("Итог работы");
const QString kBox = QStringLiteral("Termiko");

// Every call that can change a file or a name, or put them on the disk; -xx prints every byte
// in hexadecimal, so that what was written can be written again exactly.
QStringList StraceArguments(const QString& record) {
    return {QStringLiteral("-f"),
            QStringLiteral("-tt"),
            QStringLiteral("-y"),
            QStringLiteral("-xx"),
            QStringLiteral("-s"),
            QStringLiteral("65536"),
            QStringLiteral("--seccomp-bpf"),
            QStringLiteral("-o"),
            record,
            QStringLiteral("-e"),
            QStringLiteral("trace=openat,open,creat,write,pwrite64,writev,lseek,ftruncate,fsync,"
                           "fdatasync,rename,renameat,renameat2,unlink,unlinkat,close,mkdir,"
                           "mkdirat,link,linkat"),
            QStringLiteral("--")};
}

QString ResultsName() {
    return ResultsFileName(Desktop::ComputerName());
}

bool IsCheckpoint(const QString& name) {
    return name.endsWith(CheckpointSuffix);
}

// A checkpoint, or the temporary file of a write of one.
bool IsCheckpointOrItsTemporary(const QString& name) {
    return IsCheckpoint(name) || name.contains(CheckpointSuffix + QStringLiteral(".writing-"));
}

FolderFiles FilesIn(const QString& folder) {
    FolderFiles files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

// The folder emptied and given exactly these files.
bool Lay(const QString& folder, const FolderFiles& files) {
    QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        if (!(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path)))
            return false;
    }
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        QFile out(dir.filePath(file.key()));
        if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size())
            return false;
    }
    return true;
}

// A checkpoint of a test still running: the next start asks whether it goes on.
bool HoldsRunningTest(const FolderFiles& files) {
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (!IsCheckpoint(file.key()))
            continue;
        const TestCheckpointCodec::Decoded read =
            TestCheckpointCodec::Decode(file.value(), QStringLiteral("ru"));
        if (read.checkpoint && read.checkpoint->state.Finished == 0)
            return true;
    }
    return false;
}

// What the results file and "Protokol" hold of one pupil: the end of the test each line and
// each block tells, and what is not a whole line or block.
struct PupilRecords {
    QStringList lines;
    QStringList blocks;
    QStringList faults;
};

PupilRecords ReadRecords(const FolderFiles& files, const QString& pupil) {
    PupilRecords found;
    const QByteArray results = files.value(ResultsName());
    const QByteArray protocol = files.value(QStringLiteral("Protokol"));
    for (const auto& [name, bytes] :
         {std::pair{ResultsName(), results}, std::pair{QStringLiteral("Protokol"), protocol}}) {
        const QString fault = WorkFiles::Cp1251CrLfFault(bytes);
        if (!fault.isEmpty())
            found.faults << name + QStringLiteral(": ") + fault;
    }
    for (const QString& line : WorkFiles::Cp1251Lines(results)) {
        const std::optional<ReadResultsLine> read = ResultsLineCodec::parse(line);
        if (!read)
            found.faults << QStringLiteral("not a results line: ") + line;
        else if (read->fields.pupil == pupil)
            found.lines << read->fields.dateTime;
    }
    const QStringList lines = WorkFiles::Cp1251Lines(protocol);
    for (qsizetype from = 0; from < lines.size();) {
        if (!ProtocolBlockCodec::isSeparator(lines.at(from))) {
            found.faults << QStringLiteral("Protokol: no separator at line %1").arg(from + 1);
            break;
        }
        qsizetype to = from + 1;
        while (to < lines.size() && !ProtocolBlockCodec::isSeparator(lines.at(to)))
            ++to;
        const std::optional<ReadProtocolBlock> block =
            ProtocolBlockCodec::parse(lines.mid(from + 1, to - from - 1));
        if (!block)
            found.faults
                << QStringLiteral("Protokol: the block at line %1 is not whole").arg(from + 1);
        else if (block->summary.fields.pupil == pupil)
            found.blocks << block->summary.fields.dateTime;
        from = to;
    }
    return found;
}

QString Describe(const FolderFiles& files) {
    QStringList parts;
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        parts << QStringLiteral("%1 (%2 bytes)").arg(file.key()).arg(file.value().size());
    return parts.join(QStringLiteral(", "));
}

// The program, started in a working folder, and ended on every way out of the test: a program
// still running then is killed, and so is the one strace traces.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (process.state() == QProcess::NotRunning)
            return;
        for (const pid_t child : Children())
            ::kill(child, SIGKILL);
        process.kill();
        process.waitForFinished(10000);
    }

    // Started through the given tool (strace and its arguments) or alone, with the title screen
    // shown. A bare X server now and then refuses the connection that follows another client's
    // at once; the program then ends before it has a window, and it is started once more.
    bool Start(const QString& folder, const QString& home, const QStringList& through = {}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            QProcessEnvironment environment = Desktop::ProgramEnvironment();
            environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
            // LeakSanitizer cannot look for leaks in a program under ptrace, and says so by
            // failing its exit; the sanitized runs started without strace still look.
            if (!through.isEmpty() && environment.contains(QStringLiteral("ASAN_OPTIONS")))
                environment.insert(QStringLiteral("ASAN_OPTIONS"),
                                   environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                       QStringLiteral(":detect_leaks=0"));
            process.setProcessEnvironment(environment);
            process.setWorkingDirectory(folder);
            process.setProcessChannelMode(QProcess::ForwardedChannels);
            const QString program = QStringLiteral(TERMIKO_RU);
            if (through.isEmpty())
                process.start(program, {});
            else
                process.start(through.first(), through.mid(1) << program);
            if (process.waitForStarted() && WaitForWindow(kTitleScreen, true, 30000))
                return true;
            if (process.state() == QProcess::Running)
                return false;
            QTest::qWait(1000);
        }
        return false;
    }

    // Esc on the title screen and Yes, as the teacher ends the program. A program that has just
    // shown its title may not have the keyboard at the first key: Esc is pressed again.
    bool EndFromTitle() {
        bool asked = false;
        for (int press = 0; press < 3 && !asked; ++press) {
            Keys({QStringLiteral("Escape")});
            asked = WaitForWindow(kBox, true, 5000);
        }
        if (!asked)
            return false;
        Keys({QStringLiteral("Return")});
        return process.state() == QProcess::NotRunning || process.waitForFinished(30000);
    }

    QProcess process;

private:
    // The processes the started one made (the program under strace).
    QList<pid_t> Children() const {
        QList<pid_t> children;
        const qint64 pid = process.processId();
        QFile file(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (pid > 0 && file.open(QIODevice::ReadOnly))
            for (const QByteArray& word : file.readAll().simplified().split(' '))
                if (word.toInt() > 0)
                    children << pid_t(word.toInt());
        return children;
    }
};

// Title, registration with the keys that pick the pupil, one answer, Esc and Yes, and Next on the
// results screen once the results line is in its file; the program is then ended from its title
// screen. The caller checks QTest::currentTestFailed() afterwards.
void PlayOneTest(Program& program, const QString& folder, const QStringList& pupilKeys) {
    const qsizetype linesBefore =
        WorkFiles::Cp1251Lines(FilesIn(folder).value(ResultsName())).size();
    bool opened = false;
    for (int press = 0; press < 3 && !opened; ++press) {
        QTest::qWait(500);
        Keys({QStringLiteral("space")});
        opened = WaitForWindow(kRegistration, true, 5000);
    }
    QVERIFY2(opened, "the registration did not come");
    Keys(pupilKeys);
    QVERIFY2(WaitForWindow(kTest), "the test did not start");
    Keys({"1", "Return", "Return"});
    QTest::qWait(1000);
    Keys({"Escape"});
    QVERIFY2(WaitForWindow(kBox), "Esc did not ask whether to stop");
    Keys({"Return"});
    QVERIFY2(WaitForWindow(kResults), "Esc and Yes did not end the test");
    QTRY_VERIFY_WITH_TIMEOUT(
        WorkFiles::Cp1251Lines(FilesIn(folder).value(ResultsName())).size() > linesBefore, 10000);
    Keys({"shift+Tab", "Return"});
    QVERIFY2(WaitForWindow(kResults, false), "Next did not close the results");
    const auto checkpointLeft = [&folder] {
        const FolderFiles files = FilesIn(folder);
        return std::any_of(files.keyBegin(), files.keyEnd(), IsCheckpointOrItsTemporary);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!checkpointLeft(), 10000);
    QVERIFY2(program.EndFromTitle(), "the program did not end from its title screen");
    QCOMPARE(program.process.exitCode(), 0);
}

// The pupil entry of the results file's last line.
QString PupilOfLastLine(const FolderFiles& files) {
    const QStringList lines = WorkFiles::Cp1251Lines(files.value(ResultsName()));
    if (lines.isEmpty())
        return QString();
    const std::optional<ReadResultsLine> line = ResultsLineCodec::parse(lines.last());
    return line ? line->fields.pupil : QString();
}

// A class's working folder, the test recorded in it, and the states a stop leaves it in.
struct Lesson {
    QString name;
    QTemporaryDir folder;
    QString path;         // canonical, as strace shows it
    QString earlierPupil; // whose test was saved before the recorded one, if any
    QString pupil;        // whose test was recorded
    FolderStates states;
};

} // namespace

class CrashConsistencyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aStopAtAnyPointLeavesTheTestSavedOnce_data();
    void aStopAtAnyPointLeavesTheTestSavedOnce();

private:
    void Record(Lesson& lesson, bool afterAnotherPupil);

    QTemporaryDir home_;
    QTemporaryDir recordFolder_;
    QString strace_;
    Lesson lessons_[2];
};

// Two lessons: the first pupil, whose test makes the results file and "Protokol", and a pupil
// after another one, whose line and block go into files already on the disk.
void CrashConsistencyTest::initTestCase() {
    strace_ = QStandardPaths::findExecutable(QStringLiteral("strace"));
    QVERIFY2(!strace_.isEmpty(), "strace is not installed (scripts/install-deps.sh installs it)");
    QVERIFY(home_.isValid() && recordFolder_.isValid());
    lessons_[0].name = QStringLiteral("first pupil");
    lessons_[1].name = QStringLiteral("after another pupil");
    for (int lesson = 0; lesson < 2; ++lesson) {
        Record(lessons_[lesson], lesson == 1);
        if (QTest::currentTestFailed())
            return;
    }
}

// One pupil's test recorded under strace from the title screen to the protocol saved.
void CrashConsistencyTest::Record(Lesson& lesson, bool afterAnotherPupil) {
    QVERIFY(lesson.folder.isValid());
    lesson.path = QFileInfo(lesson.folder.path()).canonicalFilePath();
    {
        QFile list(QDir(lesson.path).filePath(QStringLiteral("8a.kl")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(Windows1251::Encode(QStringLiteral("Иванов Иван\r\nПетрова Анна\r\n")));
    }
    if (afterAnotherPupil) {
        Program earlier;
        QVERIFY2(earlier.Start(lesson.path, home_.path()), "the title screen did not come");
        PlayOneTest(earlier, lesson.path, {"Down", "Return", "Down", "Return", "Return"});
        if (QTest::currentTestFailed())
            return;
        lesson.earlierPupil = PupilOfLastLine(FilesIn(lesson.path));
        QVERIFY(!lesson.earlierPupil.isEmpty());
    }
    const FolderFiles initial = FilesIn(lesson.path);
    const QString record = recordFolder_.filePath(lesson.name + QStringLiteral(".strace"));
    QElapsedTimer timer;
    timer.start();
    {
        Program traced;
        QVERIFY2(traced.Start(lesson.path, home_.path(),
                              QStringList{strace_} << StraceArguments(record)),
                 "the program under strace did not show its title screen");
        PlayOneTest(traced, lesson.path, {"Down", "Return", "Return", "Return"});
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%s: the test played under strace in %lld ms", qPrintable(lesson.name), timer.elapsed());

    const FolderFiles played = FilesIn(lesson.path);
    lesson.pupil = PupilOfLastLine(played);
    QVERIFY(!lesson.pupil.isEmpty() && lesson.pupil != lesson.earlierPupil);
    for (const QString& pupil : {lesson.pupil, lesson.earlierPupil}) {
        if (pupil.isEmpty())
            continue;
        const PupilRecords saved = ReadRecords(played, pupil);
        QVERIFY2(saved.faults.isEmpty(), qPrintable(saved.faults.join(QStringLiteral("; "))));
        QCOMPARE(saved.lines.size(), 1);
        QCOMPARE(saved.blocks, saved.lines);
    }

    QFile traceFile(record);
    QVERIFY(traceFile.open(QIODevice::ReadOnly));
    const FolderOperations read = ReadStraceRecord(traceFile.readAll(), lesson.path);
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(QStringLiteral("; "))));
    // The record holds what the promise is about: the checkpoint kept as the test starts,
    // after the answer, and twice as it finishes (with the results line unsaved, then saved),
    // the results line and the protocol block appended, and the checkpoint removed.
    int checkpointWrites = 0;
    bool resultsAppended = false;
    bool protocolAppended = false;
    bool checkpointRemoved = false;
    for (const FolderOperation& op : read.operations) {
        using Kind = FolderOperation::Kind;
        checkpointWrites += op.kind == Kind::Rename && IsCheckpoint(op.newName);
        resultsAppended |= op.kind == Kind::Write && op.name == ResultsName();
        protocolAppended |= op.kind == Kind::Write && op.name == QLatin1String("Protokol");
        checkpointRemoved |= op.kind == Kind::Remove && IsCheckpoint(op.name);
    }
    QVERIFY2(checkpointWrites >= 4, qPrintable(QString::number(checkpointWrites)));
    QVERIFY(resultsAppended && protocolAppended && checkpointRemoved);

    lesson.states = StatesAfterStops(initial, read.operations);
    QVERIFY2(lesson.states.problems.isEmpty(),
             qPrintable(lesson.states.problems.join(QStringLiteral("; "))));
    // The model ends where the program did.
    const QString end = QStringLiteral("kill after %1: ").arg(read.operations.size());
    const auto reachedAtEnd = [&end](const FolderState& state) {
        return std::any_of(state.moments.cbegin(), state.moments.cend(),
                           [&end](const QString& moment) { return moment.startsWith(end); });
    };
    const auto last =
        std::find_if(lesson.states.states.cbegin(), lesson.states.states.cend(), reachedAtEnd);
    QVERIFY(last != lesson.states.states.cend());
    QCOMPARE(Describe(last->files), Describe(played));
    QVERIFY(last->files == played);
    qInfo("%s: %lld operations on the working folder, %d checkpoint writes; %lld distinct states",
          qPrintable(lesson.name), qint64(read.operations.size()), checkpointWrites,
          qint64(lesson.states.states.size()));
}

void CrashConsistencyTest::aStopAtAnyPointLeavesTheTestSavedOnce_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("goOn");
    for (int lesson = 0; lesson < 2; ++lesson) {
        int running = 0;
        const QList<FolderState>& states = lessons_[lesson].states.states;
        for (int i = 0; i < states.size(); ++i) {
            // Most stopped tests are recorded as stopped; every third goes on and is ended.
            const bool goOn = HoldsRunningTest(states.at(i).files) && ++running % 3 == 0;
            QTest::addRow("%s, state %d, %s%s", qPrintable(lessons_[lesson].name), i + 1,
                          qPrintable(states.at(i).moments.first()), goOn ? ", goes on" : "")
                << lesson << i << goOn;
        }
    }
}

void CrashConsistencyTest::aStopAtAnyPointLeavesTheTestSavedOnce() {
    QFETCH(int, lesson);
    QFETCH(int, state);
    QFETCH(bool, goOn);
    const Lesson& room = lessons_[lesson];
    const FolderState& stopped = room.states.states.at(state);
    qInfo("the folder holds %s; reached by %s", qPrintable(Describe(stopped.files)),
          qPrintable(stopped.moments.join(QStringLiteral(" | "))));
    QVERIFY(Lay(room.path, stopped.files));
    QVERIFY(QDir(home_.path()).removeRecursively() && QDir().mkpath(home_.path()));

    const PupilRecords before = ReadRecords(stopped.files, room.pupil);
    const bool heldTheTest =
        !before.lines.isEmpty() || !before.blocks.isEmpty() ||
        std::any_of(stopped.files.keyBegin(), stopped.files.keyEnd(), IsCheckpoint);
    const bool running = HoldsRunningTest(stopped.files);

    QStringList faults;
    {
        Program program;
        QVERIFY2(program.Start(room.path, home_.path()), "the title screen did not come");
        if (running && !WaitForWindow(kBox, true, 20000)) {
            faults << QStringLiteral("no question about the stopped test");
        } else if (running && goOn) {
            Keys({"Return"});
            if (!WaitForWindow(kTest))
                faults << QStringLiteral("Yes did not bring the test back");
            Keys({"Escape"});
            if (WaitForWindow(kBox))
                Keys({"Return"});
        } else if (running) {
            Keys({"Tab", "Return"});
        } else {
            // Whatever else the start has to do it does without a question.
            QTest::qWait(1500);
            if (WindowShown(kBox)) {
                faults << QStringLiteral("a question although no test was running");
                Keys({"Tab", "Return"});
            }
        }
        if (running && !WaitForWindow(kResults))
            faults << QStringLiteral("the stopped test did not end");
        if (WindowShown(kResults)) {
            Keys({"shift+Tab", "Return"});
            WaitForWindow(kResults, false);
        }
        // A finished test's checkpoint goes once its line and block are saved.
        QElapsedTimer settling;
        settling.start();
        const auto checkpointLeft = [&room] {
            const FolderFiles files = FilesIn(room.path);
            return std::any_of(files.keyBegin(), files.keyEnd(), IsCheckpointOrItsTemporary);
        };
        while (checkpointLeft() && settling.elapsed() < 10000)
            QTest::qWait(200);
        if (!program.EndFromTitle())
            faults << QStringLiteral("the program did not end from its title screen");
    }

    const FolderFiles after = FilesIn(room.path);
    const PupilRecords records = ReadRecords(after, room.pupil);
    faults << records.faults;
    const int expected = heldTheTest ? 1 : 0;
    if (records.lines.size() != expected)
        faults << QStringLiteral("%1 results lines of the test, %2 expected: %3")
                      .arg(records.lines.size())
                      .arg(expected)
                      .arg(records.lines.join(QStringLiteral(", ")));
    if (records.blocks.size() != expected)
        faults << QStringLiteral("%1 protocol blocks of the test, %2 expected: %3")
                      .arg(records.blocks.size())
                      .arg(expected)
                      .arg(records.blocks.join(QStringLiteral(", ")));
    if (records.lines.size() == 1 && records.blocks.size() == 1 &&
        records.lines.first() != records.blocks.first())
        faults << QStringLiteral("the line and the block tell different ends: %1, %2")
                      .arg(records.lines.first(), records.blocks.first());
    // The pupil before keeps exactly what was saved of them.
    if (!room.earlierPupil.isEmpty()) {
        const PupilRecords earlier = ReadRecords(after, room.earlierPupil);
        if (earlier.lines.size() != 1 || earlier.blocks.size() != 1)
            faults << QStringLiteral("the pupil before has %1 lines and %2 blocks")
                          .arg(earlier.lines.size())
                          .arg(earlier.blocks.size());
    }
    for (auto file = after.cbegin(); file != after.cend(); ++file)
        if (IsCheckpointOrItsTemporary(file.key()))
            faults << QStringLiteral("left behind: ") + file.key();
    // Nothing had to go to the user's data folder: the working folder took everything.
    const QStringList elsewhere =
        QDir(home_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (!elsewhere.isEmpty())
        faults << QStringLiteral("the user's data folder holds ") +
                      elsewhere.join(QStringLiteral(", "));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(CrashConsistencyTest)
#include "tst_crash_consistency.moc"
