// A write to the results file or "Protokol" that a full disk cuts short leaves the file as it
// was. A full disk is played by a limit on the size of a child process's files, which POSIX has
// and Windows has not: these run on Linux only.

#include "TextFileAppender.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs the append in a child process whose files may not grow past `sizeLimit` bytes, as on a
// full disk; SIGXFSZ is ignored, so the write comes up short as it would there. True when the
// child reported success.
bool AppendUnderSizeLimit(const QString& path, const QStringList& lines, rlim_t sizeLimit) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit { sizeLimit, sizeLimit };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(AppendLines(path, lines) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class DataFilesFullDiskTest : public QObject {
    Q_OBJECT

private slots:
    void aWriteThatComesUpShortLeavesTheFileAsItWas_data();
    void aWriteThatComesUpShortLeavesTheFileAsItWas();
};

void DataFilesFullDiskTest::aWriteThatComesUpShortLeavesTheFileAsItWas_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("room");
    QTest::newRow("room for part of the block") << QByteArray("a\r\n") << 10;
    QTest::newRow("no room at all") << QByteArray("a\r\n") << 0;
    QTest::newRow("room for the line end only") << QByteArray("a") << 2;
}

// A full disk takes part of the block: the part comes off again, the append reports failure,
// and the next append starts on a whole line.
void DataFilesFullDiskTest::aWriteThatComesUpShortLeavesTheFileAsItWas() {
    QFETCH(QByteArray, before);
    QFETCH(int, room);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Protokol"));
    QVERIFY(WriteFile(path, before));
    const QStringList block{QString(42, QLatin1Char('-')), QStringLiteral("Иванов Иван (8a)")};
    QVERIFY(!AppendUnderSizeLimit(path, block, rlim_t(before.size() + room)));
    QCOMPARE(FileBytes(path), before);
    QVERIFY(AppendLines(path, {QStringLiteral("next")}));
    const QByteArray lineEnd = before.endsWith("\r\n") ? QByteArray() : QByteArray("\r\n");
    QCOMPARE(FileBytes(path), before + lineEnd + "next\r\n");
}

QTEST_GUILESS_MAIN(DataFilesFullDiskTest)
#include "tst_data_files_full_disk.moc"
