// Several computers that share one working folder append their protocol blocks to the same file
// at the same moment; every block must come out whole, never interleaved with another, and in
// the folder each program started in, even when that folder is moved away and replaced by a
// link meanwhile.

#include "TestFileSystem.h"
#include "Windows1251.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class SharedFolderTest : public QObject {
    Q_OBJECT

private slots:
    void blocksFromSeveralComputersNeverInterleave_data();
    void blocksFromSeveralComputersNeverInterleave();
};

void SharedFolderTest::blocksFromSeveralComputersNeverInterleave_data() {
    QTest::addColumn<bool>("folderReplaced");
    QTest::newRow("the folder stays") << false;
    QTest::newRow("the folder replaced by a link while they append") << true;
}

void SharedFolderTest::blocksFromSeveralComputersNeverInterleave() {
    QFETCH(bool, folderReplaced);
    QTemporaryDir parent;
    QTemporaryDir elsewhere;
    QVERIFY(parent.isValid() && elsewhere.isValid());
    const QString folder = parent.filePath(QStringLiteral("work"));
    const QString moved = parent.filePath(QStringLiteral("work-moved"));
    QVERIFY(QDir().mkdir(folder));
    const int computers = 6;
    const int blocks = 150;
    QList<QProcess*> processes;
    for (int c = 0; c < computers; ++c) {
        auto* process = new QProcess(this);
        process->start(QStringLiteral(APPEND_BLOCKS),
                       {QDir(folder).filePath(QStringLiteral("Protokol")),
                        QStringLiteral("PC%1").arg(c), QString::number(blocks)});
        processes << process;
    }
    for (QProcess* process : processes)
        QVERIFY(process->canReadLine() || process->waitForReadyRead(30000));
    // Every program has opened the folder; all the blocks go out after the replacement. The
    // blocks must be in the folder the programs opened, and none where the path leads after.
    QString opened = folder;
    QString trap = elsewhere.path();
    if (folderReplaced) {
        if (QDir().rename(folder, moved)) {
            opened = moved;
            // Where no link can be made here, another folder under the path is the same trap.
            if (TestFileSystem::CanMakeSymbolicLinks()) {
                QVERIFY(TestFileSystem::MakeSymbolicLink(elsewhere.path(), folder));
            } else {
                QVERIFY(QDir().mkdir(folder));
                trap = folder;
            }
        } else {
            // Windows refuses to move a folder a program holds open, which keeps the promise
            // too: the path goes on naming the folder they opened.
            QVERIFY(QFileInfo(folder).isDir() && !QFileInfo::exists(moved));
        }
    }
    for (QProcess* process : processes)
        process->write("go\n");
    for (QProcess* process : processes) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitCode(), 0);
    }
    QCOMPARE(QDir(trap).entryList(QDir::Files | QDir::Hidden), QStringList());

    QFile file(QDir(opened).filePath(QStringLiteral("Protokol")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.contains("\n\n") && bytes.count('\n') == bytes.count("\r\n"));
    const QStringList lines = Windows1251::Decode(bytes).split(QStringLiteral("\r\n"));
    // Each block: the separator, 40 lines of one computer and one block in order, a blank.
    const int blockLines = 42;
    QCOMPARE(lines.size() - 1, computers * blocks * blockLines);
    QMap<QString, int> nextBlock;
    for (int at = 0; at + blockLines <= lines.size() - 1; at += blockLines) {
        QCOMPARE(lines[at], QString(42, QLatin1Char('-')));
        const QString computer = lines[at + 1].section(QLatin1Char(' '), 0, 0);
        const int block = nextBlock.value(computer, 0);
        for (int line = 0; line < 40; ++line)
            QCOMPARE(
                lines[at + 1 + line],
                QStringLiteral("%1 block %2 line %3 Ученик").arg(computer).arg(block).arg(line));
        QCOMPARE(lines[at + 41], QStringLiteral(" "));
        nextBlock[computer] = block + 1;
    }
    QCOMPARE(nextBlock.size(), computers);
}

QTEST_GUILESS_MAIN(SharedFolderTest)
#include "tst_shared_folder.moc"
