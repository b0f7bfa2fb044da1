// The checkpoint file in a working folder nobody can vouch for: a write leaves the old
// checkpoint or the new one whole, a folder that refuses it leaves it to the user's data folder,
// and whatever stands under its name and cannot be continued is set aside with the reason, never
// followed, never waited on, never deleted.

#include "CheckpointFile.h"
#include "PlayedTest.h"
#include "ResultsFileName.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Fault = CheckpointFault;
using Kind = CheckpointFile::Problem::Kind;
Q_DECLARE_METATYPE(CheckpointFault)
Q_DECLARE_METATYPE(CheckpointFile::Problem::Kind)

namespace {

const QString kComputer = u"KLASS-3"_s;

QByteArray Local(const QString& path) {
    return QFile::encodeName(path);
}

bool Exists(const QString& path) {
    struct stat status;
    return ::lstat(Local(path).constData(), &status) == 0;
}

// Names in the folder that are neither the checkpoint nor set aside: a temporary file left over.
QStringList Leftovers(const QString& folder) {
    QStringList left;
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        if (name.contains(u".writing-"_s))
            left << name;
    return left;
}

// Writes in a child process whose files may not grow past `sizeLimit` bytes, as on a full disk;
// SIGXFSZ is ignored so that the write comes up short as it would there. True when the child
// saw the write refused everywhere.
bool WriteRefusedUnderSizeLimit(CheckpointFile& file, const TestCheckpoint& checkpoint,
                                rlim_t sizeLimit) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit { sizeLimit, sizeLimit };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(file.Write(checkpoint).has_value() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Writes in a child process that has given up every privilege, so that a write-protected
// folder refuses it even when the tests run as root, as a pupil's account would find it.
std::optional<CheckpointFile::Place> WriteUnprivileged(CheckpointFile& file,
                                                       const TestCheckpoint& checkpoint) {
    const pid_t child = ::fork();
    if (child == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[2] = {};
        if (::syscall(SYS_capset, &header, none) != 0)
            ::_exit(3);
        const std::optional<CheckpointFile::Place> place = file.Write(checkpoint);
        ::_exit(!place ? 0 : *place == CheckpointFile::Place::WorkingFolder ? 1 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3)
        return std::nullopt;
    return WEXITSTATUS(status) == 1 ? CheckpointFile::Place::WorkingFolder
                                    : CheckpointFile::Place::DataFolder;
}

} // namespace

class CheckpointFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void aWrittenCheckpointIsReadBackAndRemoved_data();
    void aWrittenCheckpointIsReadBackAndRemoved();
    void whatCannotBeContinuedIsSetAside_data();
    void whatCannotBeContinuedIsSetAside();
    void aWriteCutOffByAFullDiskLeavesThePreviousOne_data();
    void aWriteCutOffByAFullDiskLeavesThePreviousOne();
    void aWriteInterruptedBeforeItsRenameIsCleanedUp();
    void theLaterOfTwoPlacesIsContinued_data();
    void theLaterOfTwoPlacesIsContinued();
    void aFolderThatRefusesItLeavesItToTheDataFolder_data();
    void aFolderThatRefusesItLeavesItToTheDataFolder();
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

void CheckpointFileTest::aWrittenCheckpointIsReadBackAndRemoved_data() {
    QTest::addColumn<bool>("belarusian");
    QTest::newRow("ru") << false;
    QTest::newRow("be") << true;
}

void CheckpointFileTest::aWrittenCheckpointIsReadBackAndRemoved() {
    QFETCH(bool, belarusian);
    const EditionTexts& texts = belarusian ? BelarusianTexts() : RussianTexts();
    EngineRig rig(texts);
    Play(rig, u"rr"_s);
    const TestCheckpoint first = CheckpointOf(rig);
    rig.AnswerWrong();
    TestCheckpoint second = CheckpointOf(rig);
    second.written = second.written.addSecs(10);

    CheckpointFile file(rig.folder.path(), kComputer, texts.editionCode);
    QCOMPARE(file.PathIn(CheckpointFile::Place::WorkingFolder),
             rig.folder.filePath(u"KLASS-3.termiko-checkpoint"_s));
    QVERIFY(IsCheckpointFileName(CheckpointFile::FileName(kComputer)));
    QCOMPARE(file.Write(first), CheckpointFile::Place::WorkingFolder);
    QCOMPARE(file.Write(second), CheckpointFile::Place::WorkingFolder);
    const CheckpointFile::Loaded loaded = file.Read();
    QVERIFY(loaded.problems.isEmpty());
    QVERIFY(loaded.checkpoint.has_value());
    QVERIFY(*loaded.checkpoint == second);
    QCOMPARE(loaded.place, CheckpointFile::Place::WorkingFolder);
    QCOMPARE(Leftovers(rig.folder.path()), QStringList());

    QVERIFY(file.Remove());
    QVERIFY(!Exists(file.PathIn(CheckpointFile::Place::WorkingFolder)));
    QVERIFY(!file.Read().checkpoint.has_value());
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
    EngineRig rig;
    Play(rig, u"r"_s);
    TestCheckpoint checkpoint = CheckpointOf(rig);
    CheckpointFile file(rig.folder.path(), kComputer, u"ru"_s);
    const QString path = file.PathIn(CheckpointFile::Place::WorkingFolder);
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
        QCOMPARE(::symlink(Local(target).constData(), Local(path).constData()), 0);
    } else if (damage == u"fifo"_s) {
        QCOMPARE(::mkfifo(Local(path).constData(), 0600), 0);
    } else if (damage == u"folder"_s) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QVERIFY(WriteFile(path, bytes));
        if (damage == u"huge"_s)
            QCOMPARE(::truncate(Local(path).constData(), off_t(1) << 30), 0);
    }

    const CheckpointFile::Loaded loaded = file.Read();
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
    QVERIFY2(setAsideName.startsWith(CheckpointFile::FileName(kComputer) + u'.' + tag),
             qPrintable(setAsideName));
    QVERIFY(IsCheckpointFileName(setAsideName));
    QVERIFY(problem.Text().contains(problem.setAsidePath));
    if (kind == Kind::Damaged && damage != u"huge"_s)
        QCOMPARE(FileBytes(problem.setAsidePath), bytes);
    if (kind == Kind::Link)
        QCOMPARE(FileBytes(outside.filePath(u"checkpoint"_s)), good);

    // The next look finds nothing, and a new checkpoint is written and read as usual.
    QVERIFY(file.Read().problems.isEmpty());
    QVERIFY(file.Write(CheckpointOf(rig)).has_value());
    QVERIFY(file.Read().checkpoint.has_value());
    QVERIFY(Exists(problem.setAsidePath));
}

void CheckpointFileTest::aWriteCutOffByAFullDiskLeavesThePreviousOne_data() {
    QTest::addColumn<int>("room"); // bytes a file may still grow by; -1 for one byte short
    QTest::newRow("no room at all") << 0;
    QTest::newRow("room for a few lines") << 200;
    QTest::newRow("room for all but the last byte") << -1;
}

void CheckpointFileTest::aWriteCutOffByAFullDiskLeavesThePreviousOne() {
    QFETCH(int, room);
    EngineRig rig;
    Play(rig, u"r"_s);
    const TestCheckpoint previous = CheckpointOf(rig);
    rig.AnswerRight();
    TestCheckpoint next = CheckpointOf(rig);
    next.written = next.written.addSecs(10);
    const rlim_t limit =
        room >= 0 ? rlim_t(room) : rlim_t(TestCheckpointCodec::Encode(next).size() - 1);

    CheckpointFile file(rig.folder.path(), kComputer, u"ru"_s);
    QCOMPARE(file.Write(previous), CheckpointFile::Place::WorkingFolder);
    const QByteArray before = FileBytes(file.PathIn(CheckpointFile::Place::WorkingFolder));
    QVERIFY(WriteRefusedUnderSizeLimit(file, next, limit));

    QCOMPARE(FileBytes(file.PathIn(CheckpointFile::Place::WorkingFolder)), before);
    QCOMPARE(Leftovers(rig.folder.path()), QStringList());
    QCOMPARE(Leftovers(dataFolder_), QStringList());
    QVERIFY(!Exists(file.PathIn(CheckpointFile::Place::DataFolder)));
    const CheckpointFile::Loaded loaded = file.Read();
    QVERIFY(loaded.checkpoint.has_value());
    QVERIFY(*loaded.checkpoint == previous);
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
    CheckpointFile file(work, kComputer, u"ru"_s);
    const QString workPath = file.PathIn(CheckpointFile::Place::WorkingFolder);
    if (obstacle == u"protected"_s) {
        QVERIFY(QFile::setPermissions(work, QFile::ReadOwner | QFile::ExeOwner));
    } else if (obstacle == u"folder"_s) {
        QVERIFY(QDir().mkdir(workPath));
    }

    QCOMPARE(WriteUnprivileged(file, checkpoint), CheckpointFile::Place::DataFolder);
    QVERIFY(Exists(file.PathIn(CheckpointFile::Place::DataFolder)));
    QCOMPARE(Leftovers(rig.folder.path()), QStringList());
    CheckpointFile::Loaded loaded = file.Read();
    QVERIFY(loaded.checkpoint.has_value());
    QVERIFY(*loaded.checkpoint == checkpoint);
    QCOMPARE(loaded.place, CheckpointFile::Place::DataFolder);
    // The folder under the checkpoint's name is nothing to continue: it is set aside.
    QCOMPARE(loaded.problems.size(), obstacle == u"folder"_s ? 1 : 0);

    // Once the working folder takes it again, the copy in the data folder goes.
    QFile::setPermissions(rig.folder.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (obstacle != u"gone"_s) {
        QCOMPARE(file.Write(checkpoint), CheckpointFile::Place::WorkingFolder);
        QVERIFY(!Exists(file.PathIn(CheckpointFile::Place::DataFolder)));
    }
    QVERIFY(file.Remove());
    QVERIFY(!file.Read().checkpoint.has_value());
}

// A folder whose path leads through a file (a home that is not a folder, as a broken profile
// has) holds no checkpoint and nothing to set aside: the lesson starts without a word.
void CheckpointFileTest::aFolderThatIsAFileHoldsNothing() {
    EngineRig rig;
    const QString notAFolder = rig.folder.filePath(u"not-a-folder"_s);
    QVERIFY(WriteFile(notAFolder, "x"));
    CheckpointFile file(notAFolder + u"/Termiko"_s, kComputer, u"ru"_s);
    const CheckpointFile::Loaded loaded = file.Read();
    QVERIFY(!loaded.checkpoint.has_value());
    QCOMPARE(loaded.problems.size(), 0);
}

// A power cut after the temporary file was made and before the rename: the next start finds the
// previous checkpoint and removes the dead writer's temporary file, never a running one's.
void CheckpointFileTest::aWriteInterruptedBeforeItsRenameIsCleanedUp() {
    EngineRig rig;
    Play(rig, u"r"_s);
    const TestCheckpoint previous = CheckpointOf(rig);
    CheckpointFile file(rig.folder.path(), kComputer, u"ru"_s);
    QCOMPARE(file.Write(previous), CheckpointFile::Place::WorkingFolder);
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const QString name = CheckpointFile::FileName(kComputer);
    const QString dead = rig.folder.filePath(name + u".writing-%1-1"_s.arg(gone));
    const QString running = rig.folder.filePath(name + u".writing-%1-1"_s.arg(::getppid()));
    QVERIFY(WriteFile(dead, "termiko-checkpoint 1\nedition ru\n"));
    QVERIFY(WriteFile(running, "termiko-checkpoint 1\n"));

    const CheckpointFile::Loaded loaded = file.Read();
    QVERIFY(loaded.checkpoint.has_value());
    QVERIFY(*loaded.checkpoint == previous);
    QVERIFY(!Exists(dead));
    QVERIFY(Exists(running));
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
    const TestCheckpoint inWork = CheckpointOf(rig);
    rig.AnswerRight();
    TestCheckpoint inData = CheckpointOf(rig);
    inData.written = inData.written.addSecs(dataFolderLaterBy);
    CheckpointFile file(rig.folder.path(), kComputer, u"ru"_s);
    QVERIFY(QDir().mkpath(dataFolder_));
    QVERIFY(WriteFile(file.PathIn(CheckpointFile::Place::WorkingFolder),
                      TestCheckpointCodec::Encode(inWork)));
    QVERIFY(WriteFile(file.PathIn(CheckpointFile::Place::DataFolder),
                      TestCheckpointCodec::Encode(inData)));

    const CheckpointFile::Loaded loaded = file.Read();
    QVERIFY(loaded.checkpoint.has_value());
    const bool dataFolderWins = dataFolderLaterBy >= 0;
    QVERIFY(*loaded.checkpoint == (dataFolderWins ? inData : inWork));
    QCOMPARE(loaded.place, dataFolderWins ? CheckpointFile::Place::DataFolder
                                          : CheckpointFile::Place::WorkingFolder);
    QVERIFY(file.Remove());
    QVERIFY(!Exists(file.PathIn(CheckpointFile::Place::WorkingFolder)));
    QVERIFY(!Exists(file.PathIn(CheckpointFile::Place::DataFolder)));
}

QTEST_GUILESS_MAIN(CheckpointFileTest)
#include "tst_checkpoint_file.moc"
