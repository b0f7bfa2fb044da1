// A checkpoint write that a full disk cuts off leaves the previous checkpoint whole, and no
// temporary file behind. A full disk is played by a limit on the size of a child process's
// files, which POSIX has and Windows has not: these run on Linux only.

#include "CheckpointFile.h"
#include "PlayedTest.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kComputer = u"KLASS-3"_s;

bool Exists(const QString& path) {
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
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

} // namespace

class CheckpointFullDiskTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void aWriteCutOffByAFullDiskLeavesThePreviousOne_data();
    void aWriteCutOffByAFullDiskLeavesThePreviousOne();

private:
    QString dataFolder_;
};

void CheckpointFullDiskTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    dataFolder_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!dataFolder_.isEmpty());
}

void CheckpointFullDiskTest::init() {
    QDir(dataFolder_).removeRecursively();
}

void CheckpointFullDiskTest::aWriteCutOffByAFullDiskLeavesThePreviousOne_data() {
    QTest::addColumn<int>("room"); // bytes a file may still grow by; -1 for one byte short
    QTest::newRow("no room at all") << 0;
    QTest::newRow("room for a few lines") << 200;
    QTest::newRow("room for all but the last byte") << -1;
}

void CheckpointFullDiskTest::aWriteCutOffByAFullDiskLeavesThePreviousOne() {
    QFETCH(int, room);
    EngineRig rig;
    Play(rig, u"r"_s);
    const TestCheckpoint previous = CheckpointOf(rig);
    rig.AnswerRight();
    TestCheckpoint next = CheckpointOf(rig);
    next.written = next.written.addSecs(10);
    const auto folder = std::make_shared<const OpenedFolder>(rig.folder.path());
    const auto runOf = [] {
        CheckpointOwner owner = CheckpointFile::NewRunOfThisComputer();
        owner.computer = kComputer;
        return owner;
    };
    const CheckpointOwner owner = runOf();
    // The bytes as the writer puts them down: with its run and its working folder.
    TestCheckpoint written = next;
    written.owner = owner;
    written.workingFolder = QDir::cleanPath(rig.folder.path());
    const rlim_t limit =
        room >= 0 ? rlim_t(room) : rlim_t(TestCheckpointCodec::Encode(written).size() - 1);

    TestCheckpoint expected = previous;
    {
        CheckpointFile file(folder, owner, u"ru"_s);
        QCOMPARE(file.Write(previous), CheckpointFile::Place::WorkingFolder);
        const QByteArray before = FileBytes(file.PathIn(CheckpointFile::Place::WorkingFolder));
        QVERIFY(WriteRefusedUnderSizeLimit(file, next, limit));

        QCOMPARE(FileBytes(file.PathIn(CheckpointFile::Place::WorkingFolder)), before);
        QCOMPARE(Leftovers(rig.folder.path()), QStringList());
        QCOMPARE(Leftovers(dataFolder_), QStringList());
        QVERIFY(!Exists(file.PathIn(CheckpointFile::Place::DataFolder)));
        expected.owner = file.Owner();
        expected.workingFolder = QDir::cleanPath(rig.folder.path());
    }
    const CheckpointFile::Loaded loaded = CheckpointFile(folder, runOf(), u"ru"_s).Read();
    QVERIFY(loaded.checkpoint.has_value());
    QVERIFY(*loaded.checkpoint == expected);
}

QTEST_GUILESS_MAIN(CheckpointFullDiskTest)
#include "tst_checkpoint_full_disk.moc"
