// The checkpoint file in a working folder nobody can vouch for: a write leaves the old
// checkpoint or the new one whole, a folder that refuses it leaves it to the user's data folder,
// and whatever stands under its name and cannot be continued is set aside with the reason, never
// followed, never waited on, never deleted.

#include "CheckpointFile.h"
#include "PlayedTest.h"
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

// The number of a process of this computer that has ended, as a writer that died leaves it in
// its temporary file's name.
qint64 EndedProcessId() {
    QProcess process;
    process.start(QStringLiteral(WAITING_PROCESS), {});
    if (!process.waitForStarted(30000))
        return -1;
    const qint64 id = process.processId();
    process.closeWriteChannel();
    return process.waitForFinished(30000) && process.exitCode() == 0 ? id : -1;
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
    if (damage == u"link out"_s && !TestFileSystem::CanMakeSymbolicLinks())
        QSKIP(TestFileSystem::NoSymbolicLinksHere);
    if (damage == u"fifo"_s && !TestFileSystem::CanMakeFifos())
        QSKIP(TestFileSystem::NoFifosHere);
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
        if (WritableWithoutPrivileges(work)) {
            QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("a write-protected folder takes files here: on Windows a folder's read-only "
                  "attribute protects nothing");
        }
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
    const qint64 gone = EndedProcessId();
    QVERIFY(gone > 0);
    QProcess runningProcess;
    runningProcess.start(QStringLiteral(WAITING_PROCESS), {});
    QVERIFY(runningProcess.waitForStarted(30000));
    const QString name = CheckpointFile::FileName(kComputer);
    const QString dead = rig.folder.filePath(name + u".writing-%1-1"_s.arg(gone));
    const QString running =
        rig.folder.filePath(name + u".writing-%1-1"_s.arg(runningProcess.processId()));
    QVERIFY(WriteFile(dead, "termiko-checkpoint 1\nedition ru\n"));
    QVERIFY(WriteFile(running, "termiko-checkpoint 1\n"));

    const CheckpointFile::Loaded loaded = file.Read();
    QVERIFY(loaded.checkpoint.has_value());
    QVERIFY(*loaded.checkpoint == previous);
    QVERIFY(!Exists(dead));
    QVERIFY(Exists(running));
    runningProcess.closeWriteChannel();
    QVERIFY(runningProcess.waitForFinished(30000));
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
