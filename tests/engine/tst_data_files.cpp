// Writing the results file and "Protokol" into a working folder nobody can vouch for: only a
// regular file in the folder is written, a line is never glued onto another, and what could not
// be written is kept until it can be. A write a full disk cuts short: tst_data_files_full_disk.

#include "Cp1251.h"
#include "DataFileWriter.h"
#include "HostileFolder.h"
#include "TestFileSystem.h"
#include "TextFileAppender.h"
#include "Windows1251.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class DataFilesTest : public QObject {
    Q_OBJECT

private slots:
    void onlyARegularFileIsWritten_data();
    void onlyARegularFileIsWritten();
    void aLineIsNeverGluedOntoAnother_data();
    void aLineIsNeverGluedOntoAnother();
    void aFileLockedByAnotherComputerIsAFailureAfterTheWait();
    void aLineFeedInsideALineStaysOneLine();
    void noControlCharacterReachesTheFileRaw_data();
    void noControlCharacterReachesTheFileRaw();
    void lettersTheCodePageLacksBecomeQuestionMarks_data();
    void lettersTheCodePageLacksBecomeQuestionMarks();
    void keptBlocksGoOutInOrderInFrontOfTheNext();
    void whatTheFolderRefusesToTheEndIsSavedElsewhere();
    void eachKeptLineIsGivenOutForDisplayOnce();
};

void DataFilesTest::onlyARegularFileIsWritten_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("refused");
    for (const QString& kind : HostileFolder::AppendKinds())
        QTest::newRow(qPrintable(kind))
            << kind << (kind != QLatin1String("the folder replaced by a link"));
}

// A link could make the program append to any file the account may write (a shell start-up
// file, a class list), a hard link carries the line into such a file just as well, a FIFO would
// make it wait for a reader, a device would swallow the line. Each is a failure the writer keeps
// the lines for; nothing is written through it. A folder moved away and replaced by a link
// during the lesson still gets the line, in the folder the program started in.
void DataFilesTest::onlyARegularFileIsWritten() {
    QFETCH(QString, kind);
    QFETCH(bool, refused);
    if (!HostileFolder::CanMake(kind))
        QSKIP(HostileFolder::CannotMake(kind).constData());
    HostileFolder folder;
    DataFileWriter files(folder.Path());
    const QByteArray outside("echo hello\n");
    QVERIFY(folder.Put(kind, QStringLiteral("Protokol"), outside));
    // Where the system refuses to move a folder the writer holds open (Windows), the folder
    // stays: OpenedPath() is then its path, and the line must be in it all the same.
    QCOMPARE(files.Append(QStringLiteral("Protokol"), {QStringLiteral("line")}), !refused);
    QCOMPARE(files.HasKept(), refused);
    QCOMPARE(folder.OutsideBytes(), outside);
    QVERIFY(!QFile::exists(folder.FilePath(QStringLiteral("gone"))));
    if (!refused)
        QCOMPARE(FileBytes(QDir(folder.OpenedPath()).filePath(QStringLiteral("Protokol"))),
                 QByteArray("line\r\n"));
}

void DataFilesTest::aLineIsNeverGluedOntoAnother_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new file") << QByteArray() << QByteArray("line\r\n");
    QTest::newRow("ends with CR LF") << QByteArray("a\r\n") << QByteArray("a\r\nline\r\n");
    QTest::newRow("last line without its end")
        << QByteArray("a\r\n\xCF\xF0\xEE\xE2\xE5\xF0\xE5\xED\xEE")
        << QByteArray("a\r\n\xCF\xF0\xEE\xE2\xE5\xF0\xE5\xED\xEE\r\nline\r\n");
    QTest::newRow("ends with a bare LF") << QByteArray("a\n") << QByteArray("a\n\r\nline\r\n");
    QTest::newRow("one byte") << QByteArray("a") << QByteArray("a\r\nline\r\n");
}

// A teacher who adds a word in an editor leaves the last line without its end; the next
// results line starts on a line of its own.
void DataFilesTest::aLineIsNeverGluedOntoAnother() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KLASS-3"));
    if (!before.isEmpty())
        QVERIFY(WriteFile(path, before));
    QVERIFY(AppendLines(path, {QStringLiteral("line")}));
    QCOMPARE(FileBytes(path), after);
}

// Computers sharing the folder take turns through a record lock; one that cannot have it
// within the wait reports failure instead of writing between another's lines.
void DataFilesTest::aFileLockedByAnotherComputerIsAFailureAfterTheWait() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Protokol"));
    QVERIFY(WriteFile(path, "a\r\n"));
    bool whileLocked = true;
    {
        const TestFileSystem::ForeignLock lock(path);
        QVERIFY(lock.Held());
        whileLocked = AppendLines(path, {QStringLiteral("line")}, std::chrono::milliseconds(200));
    }
    QVERIFY(!whileLocked);
    QCOMPARE(FileBytes(path), QByteArray("a\r\n"));
    QVERIFY(AppendLines(path, {QStringLiteral("line")}));
    QCOMPARE(FileBytes(path), QByteArray("a\r\nline\r\n"));
}

// A computer may report a name with a line feed; the summary line holding it stays one line.
void DataFilesTest::aLineFeedInsideALineStaysOneLine() {
    QCOMPARE(EncodeLines({QStringLiteral("a\nb"), QStringLiteral("c")}),
             QByteArray("a b\r\nc\r\n"));
}

void DataFilesTest::noControlCharacterReachesTheFileRaw_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a bare CR, which a Windows editor shows as a line break")
        << QStringLiteral("Ann\rLee") << QByteArray("Ann Lee");
    QTest::newRow("a CR LF inside a line")
        << QStringLiteral("Ann\r\nLee") << QByteArray("Ann  Lee");
    QTest::newRow("vertical tab, form feed and NEL")
        << QStringLiteral("a\vb\fc") + QChar(0x85) + QStringLiteral("d") << QByteArray("a b c d");
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x2029)
        << QByteArray("a b ");
    QTest::newRow("NUL") << QStringLiteral("A") + QChar(0) + QStringLiteral("n")
                         << QByteArray("A?n");
    QTest::newRow("an escape sequence that sets a terminal's title")
        << QStringLiteral("\x1b]0;x\x07\x1b[2J") << QByteArray("?]0;x??[2J");
    QTest::newRow("DEL and a C1 control")
        << QStringLiteral("a\x7f") + QChar(0x9B) + QStringLiteral("b") << QByteArray("a??b");
    QTest::newRow("direction controls are dropped")
        << QChar(0x202E) + QStringLiteral("ab") + QChar(0x2066) + QChar(0x200F) +
               QStringLiteral("c")
        << QByteArray("abc");
    QTest::newRow("a tab stays") << QStringLiteral("\tAnn ") << QByteArray("\tAnn ");
    QTest::newRow("U+0098 goes back as the byte 0x98 it was read from")
        << QStringLiteral("A") + QChar(0x98) + QStringLiteral("n") << QByteArray("A\x98n");
}

// Whatever a class list or a computer's name holds, each line stays one line of the file and
// writes no control character that would break it in an editor or drive a terminal.
void DataFilesTest::noControlCharacterReachesTheFileRaw() {
    QFETCH(QString, line);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeLines({line, QStringLiteral("next")}), bytes + "\r\nnext\r\n");
}

void DataFilesTest::lettersTheCodePageLacksBecomeQuestionMarks_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fits");
    QTest::newRow("Belarusian") << QStringLiteral("Ўладзімір і")
                                << QByteArray("\xA1\xEB\xE0\xE4\xE7\xB3\xEC\xB3\xF0 \xB3") << true;
    QTest::newRow("Hungarian") << QStringLiteral("Kovács Ödön") << QByteArray("Kov?cs ?d?n")
                               << false;
    QTest::newRow("beside Cyrillic") << QStringLiteral("őў") << QByteArray("?\xA2") << false;
    QTest::newRow("outside the basic plane") << QStringLiteral("A😀B") << QByteArray("A?B") << false;
}

// Qt's encoder would put Ctrl+Z, the class lists' end-of-file mark, where Windows-1251 has no
// letter; the files get "?" there, and the registration can say so beforehand.
void DataFilesTest::lettersTheCodePageLacksBecomeQuestionMarks() {
    QFETCH(QString, line);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fits);
    QCOMPARE(EncodeLines({line}), bytes + "\r\n");
    QCOMPARE(Windows1251::Fits(line), fits);
}

// The folder refuses a results line and a protocol block; the next pupil's writes put the kept
// ones in front of their own, each file in its own order.
void DataFilesTest::keptBlocksGoOutInOrderInFrontOfTheNext() {
    QTemporaryDir dir;
    DataFileWriter files(dir.path());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Protokol")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("KLASS-3")));
    QVERIFY(!files.Append(QStringLiteral("KLASS-3"), {QStringLiteral("first result")}));
    QVERIFY(!files.Append(QStringLiteral("Protokol"), {QStringLiteral("first block")}));
    QVERIFY(!files.Append(QStringLiteral("KLASS-3"), {QStringLiteral("second result")}));
    QVERIFY(files.HasKept());

    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("Protokol")));
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("KLASS-3")));
    QVERIFY(files.Append(QStringLiteral("KLASS-3"), {QStringLiteral("third result")}));
    QVERIFY(!files.HasKept());
    QCOMPARE(FileBytes(dir.filePath(QStringLiteral("KLASS-3"))),
             Cp1251Lines({QStringLiteral("first result"), QStringLiteral("second result"),
                          QStringLiteral("third result")}));
    QCOMPARE(FileBytes(dir.filePath(QStringLiteral("Protokol"))),
             Cp1251Lines({QStringLiteral("first block")}));
}

// At the program's end the kept lines go to the user's data folder, the protocol and the
// results lines each to a file of their own, in the same encoding and line ends.
void DataFilesTest::whatTheFolderRefusesToTheEndIsSavedElsewhere() {
    QTemporaryDir dir;
    QTemporaryDir dataFolder;
    DataFileWriter files(dir.path());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Protokol")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("KLASS-3")));
    QVERIFY(!files.Append(QStringLiteral("KLASS-3"), {QStringLiteral("Ёлкин 2002-5-7 9:5")}));
    QVERIFY(!files.Append(QStringLiteral("Protokol"), {QStringLiteral("block")}));
    const QString elsewhere = dataFolder.filePath(QStringLiteral("Termiko"));
    const QStringList written = files.SaveKeptIn(elsewhere);
    QCOMPARE(written, (QStringList{elsewhere + QStringLiteral("/unsaved-results"),
                                   elsewhere + QStringLiteral("/unsaved-Protokol")}));
    QVERIFY(!files.HasKept());
    QCOMPARE(FileBytes(written[0]), Cp1251Lines({QStringLiteral("Ёлкин 2002-5-7 9:5")}));
    QCOMPARE(FileBytes(written[1]), Cp1251Lines({QStringLiteral("block")}));
}

// Every way out of the program asks for what is kept, to print it when no folder takes it: a
// line is given out once, a line kept later comes out on its own, and all stay kept for a try.
void DataFilesTest::eachKeptLineIsGivenOutForDisplayOnce() {
    QTemporaryDir dir;
    DataFileWriter files(dir.path());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("KLASS-3")));
    QVERIFY(!files.Append(QStringLiteral("KLASS-3"), {QStringLiteral("first")}));
    QCOMPARE(files.TakeKeptForDisplay(), (QStringList{"[KLASS-3]", "first"}));
    QCOMPARE(files.TakeKeptForDisplay(), QStringList());
    QVERIFY(!files.Append(QStringLiteral("KLASS-3"), {QStringLiteral("second")}));
    QCOMPARE(files.TakeKeptForDisplay(), (QStringList{"[KLASS-3]", "second"}));
    QCOMPARE(files.TakeKeptForDisplay(), QStringList());

    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("KLASS-3")));
    QVERIFY(files.Flush(QStringLiteral("KLASS-3")));
    QCOMPARE(FileBytes(dir.filePath(QStringLiteral("KLASS-3"))),
             Cp1251Lines({QStringLiteral("first"), QStringLiteral("second")}));
}

QTEST_GUILESS_MAIN(DataFilesTest)
#include "tst_data_files.moc"
