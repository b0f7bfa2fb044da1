// The checkpoint file in a working folder nobody can vouch for, shared by computers that may
// bear one name: a write leaves the old checkpoint or the new one whole, a folder that refuses it
// leaves it to the user's data folder, a test whose run still lives is never touched by another,
// one whose run has ended is taken up by one run only, and whatever stands under a checkpoint's
// name and cannot be continued is set aside with the reason, never followed, never waited on,
// never deleted.

#include "CheckpointFile.h"
#include "CheckpointNames.h"
#include "PlayedTest.h"
#include "ReplacedFolder.h"
#include "ResultsFileName.h"
#include "TestFileSystem.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using Fault = CheckpointFault;
using Kind = CheckpointFile::Problem::Kind;
Q_DECLARE_METATYPE(CheckpointFault)
Q_DECLARE_METATYPE(CheckpointFile::Problem::Kind)

namespace {

const QString kComputer = u"KLASS-3"_s;

// Whether anything stands under the path, a link whatever it leads to.
bool Exists(const QString& path) {
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

QStringList Names(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Names in the folder that are neither the checkpoint nor set aside: a temporary file left over.
QStringList Leftovers(const QString& folder) {
    QStringList left;
    for (const QString& name : Names(folder))
        if (name.contains(u".writing-"_s))
            left << name;
    return left;
}

// Every file of the checkpoints of this computer's runs: checkpoints, locks, temporaries.
QStringList RunFiles(const QString& folder) {
    QStringList files;
    for (const QString& name : Names(folder))
        if (CheckpointNames::Parse(kComputer, name).kind != CheckpointNames::Parsed::Kind::None)
            files << name;
    return files;
}

CheckpointOwner RunOf(const QString& computer, const QString& machine = QString()) {
    CheckpointOwner owner = CheckpointFile::NewRunOfThisComputer();
    owner.computer = computer;
    if (!machine.isEmpty())
        owner.machine = machine;
    return owner;
}

// One run of the program in a working folder: made, it is running; destroyed, it has ended as a
// killed process ends, its lock let go.
struct ProgramRun {
    explicit ProgramRun(const QString& folder, const QString& edition = u"ru"_s,
                        const CheckpointOwner& owner = RunOf(kComputer))
        : file(std::make_shared<const OpenedFolder>(folder), owner, edition) {}
    CheckpointFile file;

    QString Path(CheckpointFile::Place place = CheckpointFile::Place::WorkingFolder) const {
        return file.PathIn(place);
    }
    // The checkpoint as this run writes it: with its owner and working folder.
    TestCheckpoint Owned(TestCheckpoint checkpoint, const QString& folder) const {
        checkpoint.owner = file.Owner();
        checkpoint.workingFolder = QDir::cleanPath(folder);
        return checkpoint;
    }
};

// The name of a checkpoint of a run that has ended without leaving its lock file behind.
QString EndedRunsCheckpoint() {
    return CheckpointNames::CheckpointName(kComputer, CheckpointNames::NewRun());
}

// Writes as an account without privileges would, so that a write-protected folder refuses it
// even when the tests run as root, as a pupil's account would find it.
std::optional<CheckpointFile::Place> WriteUnprivileged(CheckpointFile& file,
                                                       const TestCheckpoint& checkpoint) {
    const std::optional<int> result = TestFileSystem::RunWithoutPrivileges([&] {
        const std::optional<CheckpointFile::Place> place = file.Write(checkpoint);
        return !place ? 0 : *place == CheckpointFile::Place::WorkingFolder ? 1 : 2;
    });
    if (!result || *result == 0)
        return std::nullopt;
    return *result == 1 ? CheckpointFile::Place::WorkingFolder : CheckpointFile::Place::DataFolder;
}

// Whether an account without privileges can make a file in the folder: on Windows a folder's
// read-only attribute keeps nobody out.
bool WritableWithoutPrivileges(const QString& folder) {
    const QString probe = QDir(folder).filePath(QStringLiteral("probe"));
    const std::optional<int> made = TestFileSystem::RunWithoutPrivileges(
        [&] { return QFile(probe).open(QIODevice::WriteOnly) ? 1 : 0; });
    QFile::remove(probe);
    return made == 1;
}

} // namespace

class CheckpointFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void aWrittenCheckpointIsTakenUpByTheNextRun_data();
    void aWrittenCheckpointIsTakenUpByTheNextRun();
    void aRunningTestIsLeftAlone_data();
    void aRunningTestIsLeftAlone();
    void aTestIsTakenUpByOneRunOnly();
    void aLookLeavesNoLockFileOfItsOwn();
    void aLockGoesWithItsProcess_data();
    void aLockGoesWithItsProcess();
    void whatCannotBeContinuedIsSetAside_data();
    void whatCannotBeContinuedIsSetAside();
    void aWriteInterruptedBeforeItsRenameIsCleanedUp();
    void theLaterOfTwoPlacesIsContinued_data();
    void theLaterOfTwoPlacesIsContinued();
    void aFolderThatRefusesItLeavesItToTheDataFolder_data();
    void aFolderThatRefusesItLeavesItToTheDataFolder();
    void aCheckpointInTheDataFolderBelongsToItsWorkingFolder();
    void aFolderMovedAwayKeepsItsCheckpoint_data();
    void aFolderMovedAwayKeepsItsCheckpoint();
    void aFolderThatIsAFileHoldsNothing();

private:
    QString dataFolder_;
};

void CheckpointFileTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    dataFolder_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!dataFolder_.isEmpty());
}

void CheckpointFileTest::init() {
    QDir(dataFolder_).removeRecursively();
}

void CheckpointFileTest::aWrittenCheckpointIsTakenUpByTheNextRun_data() {
    QTest::addColumn<bool>("belarusian");
    QTest::newRow("ru") << false;
    QTest::newRow("be") << true;
}

void CheckpointFileTest::aWrittenCheckpointIsTakenUpByTheNextRun() {
    QFETCH(bool, belarusian);
    const EditionTexts& texts = belarusian ? BelarusianTexts() : RussianTexts();
    EngineRig rig(texts);
    Play(rig, u"rr"_s);
    const TestCheckpoint first = CheckpointOf(rig);
    rig.AnswerWrong();
    TestCheckpoint second = CheckpointOf(rig);
    second.written = second.written.addSecs(10);
    const QString folder = rig.folder.path();

    TestCheckpoint expected;
    {
        ProgramRun stopped(folder, texts.editionCode);
        QVERIFY(IsCheckpointFileName(QFileInfo(stopped.Path()).fileName()));
        QCOMPARE(QFileInfo(stopped.Path()).path(), folder);
        QCOMPARE(stopped.file.Write(first), CheckpointFile::Place::WorkingFolder);
        QCOMPARE(stopped.file.Write(second), CheckpointFile::Place::WorkingFolder);
        expected = stopped.Owned(second, folder);
        // Its own checkpoint is nothing a run takes up.
        QVERIFY(!stopped.file.Read().checkpoint.has_value());
    }
    ProgramRun next(folder, texts.editionCode);
    const CheckpointFile::Loaded loaded = next.file.Read();
    QVERIFY(loaded.problems.isEmpty());
    QVERIFY(loaded.checkpoint.has_value());
    QVERIFY(*loaded.checkpoint == expected);
    QCOMPARE(loaded.place, CheckpointFile::Place::WorkingFolder);
    QCOMPARE(Leftovers(folder), QStringList());

    QVERIFY(next.file.Remove());
    QCOMPARE(RunFiles(folder), QStringList());
    QVERIFY(!ProgramRun(folder, texts.editionCode).file.Read().checkpoint.has_value());
}

void CheckpointFileTest::aRunningTestIsLeftAlone_data() {
    QTest::addColumn<QString>("machine"); // the running test's machine; empty: this one
    QTest::addColumn<bool>("damaged");
    QTest::newRow("another run on this computer") << QString() << false;
    QTest::newRow("a computer of the same name") << u"another-machine"_s << false;
    QTest::newRow("a computer of the same name, its checkpoint unreadable here")
        << u"another-machine"_s << true;
}

// Two computers cloned from one disk image bear one name: a test running on one is never
// offered, set aside or removed on the other, nor are its temporary files; once its run has
// ended, the next start takes it up.
void CheckpointFileTest::aRunningTestIsLeftAlone() {
    QFETCH(QString, machine);
    QFETCH(bool, damaged);
    EngineRig rig;
    Play(rig, u"r"_s);
    const QString folder = rig.folder.path();
    auto running = std::make_unique<ProgramRun>(folder, u"ru"_s, RunOf(kComputer, machine));
    QCOMPARE(running->file.Write(CheckpointOf(rig)), CheckpointFile::Place::WorkingFolder);
    const QString checkpointPath = running->Path();
    const QString temporary =
        CheckpointNames::TemporaryPrefix(QFileInfo(checkpointPath).fileName()) + u"7"_s;
    QVERIFY(WriteFile(rig.folder.filePath(temporary), "termiko-checkpoint"));
    if (damaged)
        QVERIFY(WriteFile(checkpointPath, "termiko-checkpoint 3\nedition"));
    const QStringList before = RunFiles(folder);

    {
        ProgramRun other(folder);
        const CheckpointFile::Loaded loaded = other.file.Read();
        QVERIFY(!loaded.checkpoint.has_value());
        QVERIFY(loaded.problems.isEmpty());
        QVERIFY(other.file.Remove());
    }
    QCOMPARE(RunFiles(folder), before);

    running.reset();
    ProgramRun next(folder);
    const CheckpointFile::Loaded loaded = next.file.Read();
    QCOMPARE(loaded.checkpoint.has_value(), !damaged);
    QCOMPARE(loaded.problems.size(), damaged ? 1 : 0);
    QVERIFY(!Exists(rig.folder.filePath(temporary)));
}

// Two computers of one name started after a power cut: only one of them offers the test.
void CheckpointFileTest::aTestIsTakenUpByOneRunOnly() {
    EngineRig rig;
    Play(rig, u"r"_s);
    const QString folder = rig.folder.path();
    { ProgramRun(folder).file.Write(CheckpointOf(rig)); }

    ProgramRun first(folder);
    QVERIFY(first.file.Read().checkpoint.has_value());
    ProgramRun second(folder, u"ru"_s, RunOf(kComputer, u"another-machine"_s));
    QVERIFY(!second.file.Read().checkpoint.has_value());

    // Carried on, the test is the first run's own: the checkpoint it took up goes.
    rig.AnswerRight();
    QCOMPARE(first.file.Write(CheckpointOf(rig)), CheckpointFile::Place::WorkingFolder);
    const QString own = QFileInfo(first.Path()).fileName();
    QCOMPARE(RunFiles(folder), QStringList({own, CheckpointNames::LockName(own)}));
}

// Somebody removed the lock file of a test running on a computer of the same name (POSIX lets a
// held file go): the look that finds it missing leaves none behind, which a later start would
// take for the lock of a run that has ended.
void CheckpointFileTest::aLookLeavesNoLockFileOfItsOwn() {
    EngineRig rig;
    Play(rig, u"r"_s);
    const QString folder = rig.folder.path();
    ProgramRun running(folder, u"ru"_s, RunOf(kComputer, u"another-machine"_s));
    QCOMPARE(running.file.Write(CheckpointOf(rig)), CheckpointFile::Place::WorkingFolder);
    const QString lock = CheckpointNames::LockName(running.Path());
    if (!QFile::remove(lock))
        QSKIP("a lock file held open cannot be removed here, as on Windows");

    QVERIFY(!ProgramRun(folder).file.Read().checkpoint.has_value());
    QVERIFY(!Exists(lock));
    QVERIFY(Exists(running.Path()));
}

void CheckpointFileTest::aLockGoesWithItsProcess_data() {
    QTest::addColumn<bool>("killed");
    QTest::newRow("the process ends") << false;
    QTest::newRow("the process is killed") << true;
}

// The system lets a lock go however its process ends: another run sees it held till then, and
// free from then on, without anybody removing anything.
void CheckpointFileTest::aLockGoesWithItsProcess() {
    QFETCH(bool, killed);
    QTemporaryDir folder;
    const OpenedFolder opened(folder.path());
    const QString name = CheckpointNames::LockName(EndedRunsCheckpoint());
    QCOMPARE(opened.LockStateOf(name), OpenedFolder::LockState::Missing);
    QProcess holder;
    holder.start(QStringLiteral(LOCK_HOLDER), {folder.path(), name});
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
    QCOMPARE(opened.LockStateOf(name), OpenedFolder::LockState::Held);
    QCOMPARE(opened.TakeLock(name).taken, OpenedFolder::LockTaken::HeldElsewhere);

    if (killed)
        holder.kill();
    else
        holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(30000));
    QCOMPARE(opened.LockStateOf(name), OpenedFolder::LockState::Free);
    const OpenedFolder::TakenLock taken = opened.TakeLock(name);
    QCOMPARE(taken.taken, OpenedFolder::LockTaken::Taken);
    QVERIFY(!taken.made);
    // Held by this process now, which the look from here tells too.
    QCOMPARE(opened.LockStateOf(name), OpenedFolder::LockState::Held);
}

void CheckpointFileTest::whatCannotBeContinuedIsSetAside_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("tag"); // what the set-aside name says
    QTest::newRow("cut short after the first line")
        << "cut 1" << Kind::Damaged << Fault::CutShort << "cut-short";
    QTest::newRow("cut short halfway")
        << "cut half" << Kind::Damaged << Fault::CutShort << "cut-short";
    QTest::newRow("cut short inside the checksum")
        << "cut -20" << Kind::Damaged << Fault::CutShort << "cut-short";
    QTest::newRow("cut short by the last line end")
        << "cut -1" << Kind::Damaged << Fault::CutShort << "cut-short";
    QTest::newRow("empty") << "cut 0" << Kind::Damaged << Fault::Empty << "invalid";
    QTest::newRow("one byte flipped") << "flip" << Kind::Damaged << Fault::Checksum << "damaged";
    QTest::newRow("time left edited") << "edit" << Kind::Damaged << Fault::Checksum << "damaged";
    QTest::newRow("time left edited and the checksum fixed")
        << "edit and reseal" << Kind::Damaged << Fault::OutOfRange << "invalid";
    QTest::newRow("written by the other edition")
        << "other edition" << Kind::Damaged << Fault::OtherEdition << "other-edition";
    QTest::newRow("written by another version")
        << "other version" << Kind::Damaged << Fault::OtherVersion << "other-version";
    QTest::newRow("a results file")
        << "results" << Kind::Damaged << Fault::NotCheckpoint << "invalid";
    QTest::newRow("a sparse file of a gigabyte")
        << "huge" << Kind::Damaged << Fault::TooLarge << "too-large";
    QTest::newRow("a link to a good checkpoint outside")
        << "link out" << Kind::Link << Fault::None << "link";
    QTest::newRow("a FIFO nobody writes to")
        << "fifo" << Kind::NotRegular << Fault::None << "not-a-file";
    QTest::newRow("a folder") << "folder" << Kind::NotRegular << Fault::None << "not-a-file";
}

void CheckpointFileTest::whatCannotBeContinuedIsSetAside() {
    QFETCH(QString, damage);
    QFETCH(Kind, kind);
    QFETCH(Fault, fault);
    QFETCH(QString, tag);
    if (damage == u"link out"_s && !TestFileSystem::CanMakeSymbolicLinks())
        QSKIP(TestFileSystem::NoSymbolicLinksHere);
    if (damage == u"fifo"_s && !TestFileSystem::CanMakeFifos())
        QSKIP(TestFileSystem::NoFifosHere);
    EngineRig rig;
    Play(rig, u"r"_s);
    TestCheckpoint checkpoint = CheckpointOf(rig);
    ProgramRun next(rig.folder.path());
    const QString name = EndedRunsCheckpoint();
    const QString path = rig.folder.filePath(name);
    const QByteArray good = TestCheckpointCodec::Encode(checkpoint);
    QTemporaryDir outside;

    QByteArray bytes = good;
    if (damage.startsWith(u"cut "_s)) {
        // "half", "1" for after the first line, or a count from the end (0 for nothing left).
        const QString at = damage.mid(4);
        qsizetype size = good.size() + at.toInt();
        if (at == u"half"_s)
            size = good.size() / 2;
        else if (at == u"1"_s)
            size = good.indexOf('\n') + 1;
        else if (at == u"0"_s)
            size = 0;
        bytes = good.left(size);
    } else if (damage == u"flip"_s) {
        bytes[good.size() / 3] = char(bytes[good.size() / 3] ^ 0x01);
    } else if (damage == u"edit"_s) {
        bytes.replace("TimeLeft ", "TimeLeft 9");
    } else if (damage == u"edit and reseal"_s) {
        checkpoint.state.TimeLeft = 900; // more than the budget; the writer does not check
        bytes = TestCheckpointCodec::Encode(checkpoint);
    } else if (damage == u"other edition"_s) {
        checkpoint.edition = u"be"_s;
        bytes = TestCheckpointCodec::Encode(checkpoint);
    } else if (damage == u"other version"_s) {
        checkpoint.version = u"0.9"_s;
        bytes = TestCheckpointCodec::Encode(checkpoint);
    } else if (damage == u"results"_s) {
        bytes = "Ivanov Ivan (8a) 2002-5-7 9:5 KLASS-3. Grade 8.\r\n";
    }
    if (damage == u"link out"_s) {
        const QString target = outside.filePath(u"checkpoint"_s);
        QVERIFY(WriteFile(target, good));
        QVERIFY(TestFileSystem::MakeSymbolicLink(target, path));
    } else if (damage == u"fifo"_s) {
        QVERIFY(TestFileSystem::MakeFifo(path));
    } else if (damage == u"folder"_s) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QVERIFY(WriteFile(path, bytes));
        if (damage == u"huge"_s)
            QVERIFY(QFile::resize(path, qint64(1) << 30));
    }

    const CheckpointFile::Loaded loaded = next.file.Read();
    QVERIFY(!loaded.checkpoint.has_value());
    QCOMPARE(loaded.problems.size(), 1);
    const CheckpointFile::Problem& problem = loaded.problems.first();
    QCOMPARE(problem.kind, kind);
    QCOMPARE(problem.fault, fault);
    QCOMPARE(problem.path, path);
    // Moved, not deleted, to a name the journal passes over and that says why.
    QVERIFY(!Exists(path));
    QVERIFY(Exists(problem.setAsidePath));
    const QString setAsideName = QFileInfo(problem.setAsidePath).fileName();
    QVERIFY2(setAsideName.startsWith(name + u'.' + tag), qPrintable(setAsideName));
    QVERIFY(IsCheckpointFileName(setAsideName));
    QVERIFY(problem.Text().contains(problem.setAsidePath));
    if (kind == Kind::Damaged && damage != u"huge"_s)
        QCOMPARE(FileBytes(problem.setAsidePath), bytes);
    if (kind == Kind::Link)
        QCOMPARE(FileBytes(outside.filePath(u"checkpoint"_s)), good);

    // The next look finds nothing, and a new checkpoint is written and read as usual.
    QVERIFY(ProgramRun(rig.folder.path()).file.Read().problems.isEmpty());
    {
        ProgramRun writer(rig.folder.path());
        QVERIFY(writer.file.Write(CheckpointOf(rig)).has_value());
    }
    QVERIFY(ProgramRun(rig.folder.path()).file.Read().checkpoint.has_value());
    QVERIFY(Exists(problem.setAsidePath));
}

void CheckpointFileTest::aFolderThatRefusesItLeavesItToTheDataFolder_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("the working folder is write-protected") << "protected";
    QTest::newRow("a folder stands under the checkpoint's name") << "folder";
    QTest::newRow("the working folder is gone") << "gone";
}

void CheckpointFileTest::aFolderThatRefusesItLeavesItToTheDataFolder() {
    QFETCH(QString, obstacle);
    EngineRig rig;
    Play(rig, u"r"_s);
    const TestCheckpoint checkpoint = CheckpointOf(rig);
    QString work = rig.folder.path();
    if (obstacle == u"gone"_s)
        work = rig.folder.filePath(u"gone"_s);
    auto run = std::make_unique<ProgramRun>(work);
    const QString workPath = run->Path();
    const QString dataPath = run->Path(CheckpointFile::Place::DataFolder);
    if (obstacle == u"protected"_s) {
        QVERIFY(QFile::setPermissions(work, QFile::ReadOwner | QFile::ExeOwner));
        if (WritableWithoutPrivileges(work)) {
            QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("a write-protected folder takes files here: on Windows a folder's read-only "
                  "attribute protects nothing");
        }
    } else if (obstacle == u"folder"_s) {
        QVERIFY(QDir().mkdir(workPath));
    }

    QCOMPARE(WriteUnprivileged(run->file, checkpoint), CheckpointFile::Place::DataFolder);
    QVERIFY(Exists(dataPath));
    QCOMPARE(Leftovers(rig.folder.path()), QStringList());
    const TestCheckpoint expected = run->Owned(checkpoint, work);
    run.reset(); // the program is stopped

    // The next start in that folder takes it up.
    ProgramRun next(work);
    const CheckpointFile::Loaded loaded = next.file.Read();
    QVERIFY(loaded.checkpoint.has_value());
    QVERIFY(*loaded.checkpoint == expected);
    QCOMPARE(loaded.place, CheckpointFile::Place::DataFolder);
    // The folder under the checkpoint's name is nothing to continue: it is set aside.
    QCOMPARE(loaded.problems.size(), obstacle == u"folder"_s ? 1 : 0);

    // Once the working folder takes the test again, the copy in the data folder goes.
    QFile::setPermissions(rig.folder.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (obstacle != u"gone"_s) {
        QCOMPARE(next.file.Write(checkpoint), CheckpointFile::Place::WorkingFolder);
        QVERIFY(!Exists(dataPath));
    }
    QVERIFY(next.file.Remove());
    QVERIFY(!Exists(dataPath));
    QVERIFY(!ProgramRun(work).file.Read().checkpoint.has_value());
}

// A test the working folder refused is kept in the user's own data folder, which every working
// folder shares: it is offered when the program starts in its own working folder, never in
// another, and its results go there.
void CheckpointFileTest::aCheckpointInTheDataFolderBelongsToItsWorkingFolder() {
    EngineRig rig;
    Play(rig, u"r"_s);
    QTemporaryDir otherClassroom;
    const TestCheckpoint checkpoint = CheckpointOf(rig);
    TestCheckpoint stopped = checkpoint;
    stopped.workingFolder = QDir::cleanPath(otherClassroom.path());
    QVERIFY(QDir().mkpath(dataFolder_));
    const QString name = EndedRunsCheckpoint();
    QVERIFY(WriteFile(QDir(dataFolder_).filePath(name), TestCheckpointCodec::Encode(stopped)));
    QVERIFY(WriteFile(QDir(dataFolder_).filePath(CheckpointNames::LockName(name)), ""));

    QVERIFY(!ProgramRun(rig.folder.path()).file.Read().checkpoint.has_value());
    QVERIFY(Exists(QDir(dataFolder_).filePath(name)));
    ProgramRun there(otherClassroom.path());
    const CheckpointFile::Loaded loaded = there.file.Read();
    QVERIFY(loaded.checkpoint.has_value());
    QCOMPARE(loaded.place, CheckpointFile::Place::DataFolder);
}

void CheckpointFileTest::aFolderMovedAwayKeepsItsCheckpoint_data() {
    QTest::addColumn<QString>("kind");
    for (const QString& kind : ReplacedFolder::Kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// A teacher tidying the share renames the folder during a test and puts something else under
// the old name: the checkpoint is rewritten and finally removed in the folder the test started
// in, never under the path.
void CheckpointFileTest::aFolderMovedAwayKeepsItsCheckpoint() {
    QFETCH(QString, kind);
    if (!ReplacedFolder::CanMake(kind))
        QSKIP(ReplacedFolder::CannotMake(kind));
    EngineRig rig;
    Play(rig, u"r"_s);
    QTemporaryDir share;
    const QString lesson = share.filePath(u"lesson"_s);
    QVERIFY(QDir().mkpath(lesson));
    ProgramRun run(lesson);
    QCOMPARE(run.file.Write(CheckpointOf(rig)), CheckpointFile::Place::WorkingFolder);
    const QString name = QFileInfo(run.Path()).fileName();

    ReplacedFolder replaced(lesson);
    QVERIFY(replaced.Replace(kind, {}));
    const QString opened = replaced.OpenedPath();
    rig.AnswerRight();
    QCOMPARE(run.file.Write(CheckpointOf(rig)), CheckpointFile::Place::WorkingFolder);
    QVERIFY(Exists(QDir(opened).filePath(name)));
    if (opened != lesson)
        QCOMPARE(Names(lesson), QStringList());

    QVERIFY(run.file.Remove());
    QVERIFY(!Exists(QDir(opened).filePath(name)));
    QVERIFY(!Exists(run.Path(CheckpointFile::Place::DataFolder)));
}

// A folder whose path leads through a file (a home that is not a folder, as a broken profile
// has) holds no checkpoint and nothing to set aside: the lesson starts without a word.
void CheckpointFileTest::aFolderThatIsAFileHoldsNothing() {
    EngineRig rig;
    const QString notAFolder = rig.folder.filePath(u"not-a-folder"_s);
    QVERIFY(WriteFile(notAFolder, "x"));
    const CheckpointFile::Loaded loaded = ProgramRun(notAFolder + u"/Termiko"_s).file.Read();
    QVERIFY(!loaded.checkpoint.has_value());
    QCOMPARE(loaded.problems.size(), 0);
}

// A power cut after the temporary file was made and before the rename: the next start finds the
// previous checkpoint and removes the ended run's temporary file, never a running one's.
void CheckpointFileTest::aWriteInterruptedBeforeItsRenameIsCleanedUp() {
    EngineRig rig;
    Play(rig, u"r"_s);
    const QString folder = rig.folder.path();
    QString dead;
    TestCheckpoint previous;
    {
        ProgramRun ended(folder);
        QCOMPARE(ended.file.Write(CheckpointOf(rig)), CheckpointFile::Place::WorkingFolder);
        previous = ended.Owned(CheckpointOf(rig), folder);
        dead = ended.Path() + u".writing-9"_s;
        QVERIFY(WriteFile(dead, "termiko-checkpoint 3\nedition ru\n"));
    }
    ProgramRun running(folder);
    QVERIFY(running.file.Write(CheckpointOf(rig)).has_value());
    const QString alive = running.Path() + u".writing-9"_s;
    QVERIFY(WriteFile(alive, "termiko-checkpoint 3\n"));

    ProgramRun next(folder);
    const CheckpointFile::Loaded loaded = next.file.Read();
    QVERIFY(loaded.checkpoint.has_value());
    QVERIFY(*loaded.checkpoint == previous);
    QVERIFY(!Exists(dead));
    QVERIFY(Exists(alive));
}

void CheckpointFileTest::theLaterOfTwoPlacesIsContinued_data() {
    QTest::addColumn<int>("dataFolderLaterBy"); // seconds
    QTest::newRow("the working folder's is later") << -10;
    QTest::newRow("the data folder's is later") << 10;
    // The working folder refused a write in the same second as the one before it.
    QTest::newRow("both in the same second") << 0;
}

void CheckpointFileTest::theLaterOfTwoPlacesIsContinued() {
    QFETCH(int, dataFolderLaterBy);
    EngineRig rig;
    Play(rig, u"r"_s);
    const QString folder = rig.folder.path();
    TestCheckpoint inWork = CheckpointOf(rig);
    inWork.workingFolder = QDir::cleanPath(folder);
    rig.AnswerRight();
    TestCheckpoint inData = CheckpointOf(rig);
    inData.workingFolder = inWork.workingFolder;
    inData.written = inData.written.addSecs(dataFolderLaterBy);
    QVERIFY(QDir().mkpath(dataFolder_));
    // One run that ended with a copy in each place, its locks let go.
    const QString name = EndedRunsCheckpoint();
    for (const QString& place : {folder, dataFolder_}) {
        QVERIFY(WriteFile(QDir(place).filePath(name),
                          TestCheckpointCodec::Encode(place == folder ? inWork : inData)));
        QVERIFY(WriteFile(QDir(place).filePath(CheckpointNames::LockName(name)), ""));
    }

    ProgramRun next(folder);
    const CheckpointFile::Loaded loaded = next.file.Read();
    QVERIFY(loaded.checkpoint.has_value());
    const bool dataFolderWins = dataFolderLaterBy >= 0;
    QVERIFY(*loaded.checkpoint == (dataFolderWins ? inData : inWork));
    QCOMPARE(loaded.place, dataFolderWins ? CheckpointFile::Place::DataFolder
                                          : CheckpointFile::Place::WorkingFolder);
    QVERIFY(next.file.Remove());
    const QString winner = QDir(dataFolderWins ? dataFolder_ : folder).filePath(name);
    QVERIFY(!Exists(winner));
}

QTEST_GUILESS_MAIN(CheckpointFileTest)
#include "tst_checkpoint_file.moc"
