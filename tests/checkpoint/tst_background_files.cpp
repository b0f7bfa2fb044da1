// The lesson's files written in a thread of their own: whoever hands lines or a checkpoint over
// goes on at once, even while the files are held up; the answers come back on the thread that
// asked, in the order things were handed over; a running test's checkpoints that pile up behind
// a slow write go out as the latest alone, a finished test's never pass over; nothing handed over
// is lost when the writer goes.

#include "BackgroundFiles.h"
#include "CheckpointIn.h"
#include "PlayedTest.h"
#include "ProtocolFile.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString kComputer = u"PC07"_s;

CheckpointOwner Run() {
    CheckpointOwner owner = CheckpointFile::NewRunOfThisComputer();
    owner.computer = kComputer;
    return owner;
}

// Keeps the files' thread busy until let go, as a share that takes its time.
class HeldUp {
public:
    explicit HeldUp(BackgroundFiles& files) {
        files.Post([this](DataFileWriter&, CheckpointFile&) {
            started_.release();
            gate_.acquire();
        });
        started_.acquire();
    }
    ~HeldUp() { LetGo(); }
    void LetGo() {
        if (!released_)
            gate_.release();
        released_ = true;
    }

private:
    QSemaphore started_;
    QSemaphore gate_;
    bool released_ = false;
};

std::optional<TestCheckpoint> Written(const QString& folder) {
    const QString path = CheckpointIn(folder, kComputer);
    if (path.isEmpty())
        return std::nullopt;
    return TestCheckpointCodec::Decode(FileBytes(path), u"ru"_s).checkpoint;
}

} // namespace

class BackgroundFilesTest : public QObject {
    Q_OBJECT

private slots:
    void theCallerGoesOnWhileTheFilesAreHeldUp();
    void checkpointsPiledUpGoOutAsTheLatest_data();
    void checkpointsPiledUpGoOutAsTheLatest();
    void nothingHandedOverIsLostWhenTheWriterGoes();
};

void BackgroundFilesTest::theCallerGoesOnWhileTheFilesAreHeldUp() {
    QTemporaryDir folder;
    BackgroundFiles files(std::make_shared<const OpenedFolder>(folder.path()), Run(), u"ru"_s);
    HeldUp heldUp(files);
    QList<QThread*> answeredOn;
    QStringList order;
    files.Append(kComputer, {u"first"_s}, [&](bool written) {
        answeredOn << QThread::currentThread();
        order << (written ? u"first"_s : u"first refused"_s);
    });
    files.Append(kComputer, {u"second"_s}, [&](bool written) {
        answeredOn << QThread::currentThread();
        order << (written ? u"second"_s : u"second refused"_s);
    });
    // Handed over, not written: the caller's events go on meanwhile.
    bool ticked = false;
    QTimer::singleShot(20, [&] { ticked = true; });
    QTRY_VERIFY(ticked);
    QVERIFY(order.isEmpty());
    QVERIFY(!QFile::exists(QDir(folder.path()).filePath(kComputer)));

    heldUp.LetGo();
    QTRY_COMPARE(order, QStringList({u"first"_s, u"second"_s}));
    QCOMPARE(answeredOn, QList<QThread*>({QThread::currentThread(), QThread::currentThread()}));
    QCOMPARE(FileBytes(QDir(folder.path()).filePath(kComputer)), QByteArray("first\r\nsecond\r\n"));
}

void BackgroundFilesTest::checkpointsPiledUpGoOutAsTheLatest_data() {
    QTest::addColumn<bool>("endsFinished");
    QTest::newRow("the test still running") << false;
    QTest::newRow("the test finished behind them") << true;
}

void BackgroundFilesTest::checkpointsPiledUpGoOutAsTheLatest() {
    QFETCH(bool, endsFinished);
    EngineRig rig;
    Play(rig, u"r"_s);
    const QString folder = rig.folder.path();
    BackgroundFiles files(std::make_shared<const OpenedFolder>(folder), Run(), u"ru"_s);
    TestCheckpoint last;
    {
        HeldUp heldUp(files);
        for (const QString& answers : {u"r"_s, u"w"_s, u"r"_s}) {
            Play(rig, answers);
            last = CheckpointOf(rig);
            files.KeepCheckpoint(last);
        }
        if (endsFinished) {
            // Ended by the pupil, its results line still to be written.
            rig.screen.answerYes = true;
            rig.engine.ConfirmEarlyEnd();
            last = CheckpointOf(rig);
            last.unsavedResultsLine = rig.kept.at(rig.kept.size() - 2).unsavedResultsLine;
            QVERIFY(!last.unsavedResultsLine.isEmpty());
            files.KeepCheckpoint(last);
            // A running one handed over after it is older than the finished test: never
            // written over it.
        }
        QVERIFY(!Written(folder).has_value());
    }
    files.Run([](DataFileWriter&, CheckpointFile&) {});
    const std::optional<TestCheckpoint> written = Written(folder);
    QVERIFY(written.has_value());
    QCOMPARE(written->state.Finished, last.state.Finished);
    QCOMPARE(written->protocol, last.protocol);
    QCOMPARE(written->unsavedResultsLine, last.unsavedResultsLine);
    // A finished test's records the data files' sizes before its line and block go out: none
    // of the files is there yet.
    QCOMPARE(written->resultsSizeBefore, endsFinished ? 0 : last.resultsSizeBefore);
    QCOMPARE(written->protocolSizeBefore, endsFinished ? 0 : last.protocolSizeBefore);
}

void BackgroundFilesTest::nothingHandedOverIsLostWhenTheWriterGoes() {
    QTemporaryDir folder;
    QStringList protocol{u"1. Задание"_s, u"Балл 3"_s};
    {
        BackgroundFiles files(std::make_shared<const OpenedFolder>(folder.path()), Run(), u"ru"_s);
        HeldUp heldUp(files);
        files.Append(kComputer, {u"line"_s}, {});
        ProtocolFile(files, u"----"_s).Hand(protocol);
        heldUp.LetGo();
    }
    QCOMPARE(FileBytes(QDir(folder.path()).filePath(kComputer)), QByteArray("line\r\n"));
    QVERIFY(FileBytes(QDir(folder.path()).filePath(u"Protokol"_s)).contains("----"));
}

QTEST_GUILESS_MAIN(BackgroundFilesTest)
#include "tst_background_files.moc"
