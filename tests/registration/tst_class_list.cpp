// The class list reader: how the bytes of a "*.kl" file become names, which files are offered,
// and the texts derived from a file name and a line.

#include "ClassList.h"
#include "FolderEntries.h"
#include "HostileFolder.h"
#include "NameText.h"
#include "OpenedFolder.h"
#include "TestFileSystem.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A failed check in here returns from this helper alone: the test is marked as failed but its
// caller runs on. The file closes when the function ends, so the bytes are written out before
// anything reads them.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The class lists of the folder, and one of them read, through the folder opened as the program
// opens the working folder.
QStringList ListsIn(const QString& folder) {
    // The folder is opened anew for each call, so a test may change its contents between listing
    // and reading.
    return ClassList::ListFiles(OpenedFolder(folder));
}
ClassList::Contents ReadList(const QString& folder, const QString& name) {
    return ClassList::Read(OpenedFolder(folder), StoredName(name));
}

// Removes a file by its stored name when it goes: QTemporaryDir cannot remove a name that is no
// text in this system's encoding.
struct StoredNameRemover {
    QString folder;
    QByteArray storedName;
    // Declare the remover after the QTemporaryDir: locals are destroyed in reverse order, so the
    // odd name is gone before the folder is removed.
    ~StoredNameRemover() { TestFileSystem::RemoveStoredName(folder, storedName); }
};

// Gives the bytes it holds, then fails as a disk read error would.
class FailingDevice : public QIODevice {
public:
    // The device opens itself, because the reader under test is handed a device that is already
    // open.
    explicit FailingDevice(QByteArray bytes) : bytes_(std::move(bytes)) {
        open(QIODevice::ReadOnly);
    }

protected:
    // Hands out the stored bytes over as many calls as the reader needs, and reports the failure
    // only once they are used up. The error text is set before -1 is returned, so the reader finds
    // it when it sees the failure.
    qint64 readData(char* data, qint64 maxSize) override {
        if (bytes_.isEmpty()) {
            setErrorString(QStringLiteral("sector not found"));
            return -1;
        }
        const qint64 n = std::min<qint64>(maxSize, bytes_.size());
        memcpy(data, bytes_.constData(), size_t(n));
        // What was handed out is dropped from the front, so the next call goes on from there and
        // an empty array means the error is due.
        bytes_.remove(0, n);
        return n;
    }
    // QIODevice declares this pure virtual, so it has to exist even for a device that is only
    // read.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once for each row.
class ClassListTest : public QObject {
    Q_OBJECT

private slots:
    void linesOfAFile_data();
    void linesOfAFile();
    void aFileIsReadAsItsBytes();
    void garbageGivesOneLinePerLineEnd();
    void aHundredThousandLinesAreAllRead();
    void aFileThatCannotBeOpenedGivesNothing_data();
    void aFileThatCannotBeOpenedGivesNothing();
    void aReadErrorKeepsTheWholeLinesBeforeIt();
    void onlyNamesUpToTheCapAreOffered_data();
    void onlyNamesUpToTheCapAreOffered();
    void derivedTexts_data();
    void derivedTexts();
    void onlyOrdinaryClassListFilesAreOffered();
    void somethingElseUnderAClassListNameIsNeitherOfferedNorRead_data();
    void somethingElseUnderAClassListNameIsNeitherOfferedNorRead();
    void aLinkInsideTheFolderIsOfferedAndRead();
    void aFileNamedInAnotherEncodingIsListedReadablyAndRead_data();
    void aFileNamedInAnotherEncodingIsListedReadablyAndRead();
    void readingStopsAtTheSizeCap_data();
    void readingStopsAtTheSizeCap();
    void aFileOverEightMegabytesIsTooLarge();
};

// Each row pairs the raw bytes of a file with the names expected from them. The first rows deal
// with line ends, Ctrl+Z and odd bytes, the later ones with the choice between UTF-8 and
// Windows-1251.
void ClassListTest::linesOfAFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // "Иванов Пётр" and "Ёлкина Яна" in Windows-1251.
    const QByteArray ivanov("\xC8\xE2\xE0\xED\xEE\xE2 \xCF\xB8\xF2\xF0");
    const QByteArray yolkina("\xA8\xEB\xEA\xE8\xED\xE0 \xDF\xED\xE0");
    const QString ivanovText = QStringLiteral("Иванов Пётр");
    const QString yolkinaText = QStringLiteral("Ёлкина Яна");

    QTest::newRow("CR LF after every line, the last too")
        << QByteArray("Ann\r\nBob\r\nCid\r\n") << QStringList{"Ann", "Bob", "Cid"};
    // A missing last line end loses nothing: "Cid" counts just as it does in the row above.
    QTest::newRow("no line end after the last line")
        << QByteArray("Ann\r\nBob\r\nCid") << QStringList{"Ann", "Bob", "Cid"};
    QTest::newRow("bare LF ends lines like CR LF")
        << QByteArray("Ann\nBob\r\nCid\n") << QStringList{"Ann", "Bob", "Cid"};
    QTest::newRow("Cyrillic names in Windows-1251")
        << (ivanov + "\r\n" + yolkina + "\r\n") << QStringList{ivanovText, yolkinaText};
    QTest::newRow("empty line in the middle is an empty name")
        << QByteArray("Ann\r\n\r\nCid\r\n") << QStringList{"Ann", "", "Cid"};
    QTest::newRow("blanks around a name are kept")
        << QByteArray("  Ann  \r\n\tBob \r\n") << QStringList{"  Ann  ", "\tBob "};
    // The literal is split after \x1A because a hex escape takes in all hex digits that follow,
    // and the C of "Cid" is one. The same goes for the splits before "b" and "Ann" below.
    QTest::newRow("Ctrl+Z ends the file") << QByteArray("Ann\r\nBob\r\n\x1A"
                                                        "Cid\r\nDan\r\n")
                                          << QStringList{"Ann", "Bob"};
    // The part before Ctrl+Z is kept as an unended last line, so "Bo" is a name and the "b" after
    // it is lost.
    QTest::newRow("Ctrl+Z in the middle of a line ends it") << QByteArray("Ann\r\nBo\x1A"
                                                                          "b\r\n")
                                                            << QStringList{"Ann", "Bo"};
    QTest::newRow("Ctrl+Z at the start leaves nothing") << QByteArray("\x1A"
                                                                      "Ann\r\n")
                                                        << QStringList{};
    // No bytes mean no names at all, whereas the single line end in the next row closes one line
    // that happens to be empty.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("a single line end is one empty name") << QByteArray("\r\n") << QStringList{""};
    // Only a CR directly before LF belongs to the line end. The last CR here has no LF after it,
    // so it stays part of "Bob".
    QTest::newRow("a CR not before LF stays in the name")
        << QByteArray("An\rn\r\nBob\r") << QStringList{"An\rn", "Bob\r"};
    // A lone 0x98 is not valid UTF-8, so the line is read as Windows-1251, which has no character
    // for that byte. It must still come through as one character rather than vanish.
    QTest::newRow("the undefined byte 0x98 becomes U+0098")
        << QByteArray("A\x98"
                      "n\r\n")
        << QStringList{QStringLiteral("A") + QChar(0x98) + QStringLiteral("n")};
    // The length 5 is given because QByteArray would otherwise stop at the zero byte and hold just
    // "A".
    QTest::newRow("a zero byte stays in the name")
        << QByteArray("A\0n\r\n", 5) << QStringList{QStringLiteral("A") + QChar(0) + "n"};

    // Which code page: lists typed in a Linux editor are UTF-8.
    const QByteArray utf8 = (ivanovText + QStringLiteral("\r\n") + yolkinaText).toUtf8();
    QTest::newRow("UTF-8 without the byte-order mark")
        << utf8 << QStringList{ivanovText, yolkinaText};
    QTest::newRow("UTF-8 with the byte-order mark, which is dropped")
        << QByteArray("\xEF\xBB\xBF") + utf8 << QStringList{ivanovText, yolkinaText};
    QTest::newRow("the byte-order mark before ASCII names") << QByteArray("\xEF\xBB\xBF"
                                                                          "Ann\r\n")
                                                            << QStringList{"Ann"};
    // The second mark is ordinary text by then, so it stays as U+FEFF at the start of the name.
    QTest::newRow("only the first byte-order mark is dropped")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                      "Ann")
        << QStringList{QChar(0xFEFF) + QStringLiteral("Ann")};
    // ASCII bytes mean the same in both encodings, so the choice between them cannot change these
    // names.
    QTest::newRow("ASCII only is the same either way")
        << QByteArray("Ann\r\nBob") << QStringList{"Ann", "Bob"};
    QTest::newRow("Windows-1251 that is not valid UTF-8")
        << (ivanov + "\r\n" + yolkina) << QStringList{ivanovText, yolkinaText};
    // 0xD0 opens a two-byte UTF-8 character whose second byte is absent. That makes the text
    // invalid as UTF-8, and the byte is read as one Windows-1251 letter instead.
    QTest::newRow("UTF-8 cut in its last character is Windows-1251")
        << QByteArray("Ann \xD0") << QStringList{QStringLiteral("Ann Р")};
    QTest::newRow("Belarusian and Hungarian letters in UTF-8")
        << QStringLiteral("Ўладзімір\r\nKovács Ödön\r\n").toUtf8()
        << QStringList{QStringLiteral("Ўладзімір"), QStringLiteral("Kovács Ödön")};
    // A list in two encodings: each line is read in its own when the whole is not UTF-8.
    QTest::newRow("a UTF-8 list with one Windows-1251 line added by hand")
        << (ivanovText + QStringLiteral("\r\n")).toUtf8() + yolkina + "\r\n" +
               QStringLiteral("Ўладзімір\r\n").toUtf8()
        << QStringList{ivanovText, yolkinaText, QStringLiteral("Ўладзімір")};
    // The lines end with a bare LF here, so the choice of encoding for each line must not depend
    // on CR LF.
    QTest::newRow("a Windows-1251 list with one UTF-8 line")
        << ivanov + "\n" + yolkinaText.toUtf8() + "\nAnn"
        << QStringList{ivanovText, yolkinaText, "Ann"};
    // 0xFF occurs in no valid UTF-8, but it lies after the Ctrl+Z and so must not affect how the
    // name before it is read.
    QTest::newRow("Ctrl+Z ends a UTF-8 file too")
        << QStringLiteral("Ёлкин\r\n").toUtf8() + "\x1A\xFF"
        << QStringList{QStringLiteral("Ёлкин")};
}

// Lines end with CR LF or LF, Ctrl+Z ends the file, and nothing is trimmed or skipped.
void ClassListTest::linesOfAFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(ClassList::Lines(bytes), lines);
}

// Reading a file gives the lines of its bytes.
void ClassListTest::aFileIsReadAsItsBytes() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("8a.kl"));
    // The line end after Ctrl+Z is there on purpose: if it counted, a third, empty name would
    // appear.
    WriteFile(path, QByteArray("Ann\r\n\xCF\xB8\xF2\xF0\r\n\x1A\r\n"));
    const ClassList::Contents contents = ReadList(dir.path(), QStringLiteral("8a.kl"));
    QCOMPARE(contents.status, ClassList::ReadStatus::Read);
    // The parentheses around the list are needed, because the macro would take the comma inside
    // the braces for one between its own arguments.
    QCOMPARE(contents.lines, (QStringList{"Ann", QStringLiteral("Пётр")}));
}

// Any bytes are read without harm: one line per LF before the first Ctrl+Z, plus an unended
// last line, and no line holds a line feed.
void ClassListTest::garbageGivesOneLinePerLineEnd() {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(1251);
    for (int round = 0; round < 50; ++round) {
        QByteArray bytes(int(random.bounded(1, 4000)), Qt::Uninitialized);
        // All 256 byte values may occur, so line feeds, Ctrl+Z, zero bytes and broken UTF-8 all
        // turn up in the longer rounds.
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        // indexOf gives -1 when there is no Ctrl+Z, and then all the bytes count.
        const QByteArray text =
            bytes.left(bytes.indexOf('\x1A') < 0 ? bytes.size() : bytes.indexOf('\x1A'));
        // "a\nb" has one line feed and an unended rest, which makes 1 + 1 = 2 lines. "a\n" makes 1
        // + 0 = 1, and an empty text makes 0.
        const qsizetype expected =
            text.count('\n') + (text.isEmpty() || text.endsWith('\n') ? 0 : 1);
        const QStringList lines = ClassList::Lines(bytes);
        QCOMPARE(lines.size(), expected);
        for (const QString& line : lines)
            QVERIFY(!line.contains(QLatin1Char('\n')));
    }
}

// The count lies above 65536, so a line number kept in 16 bits would wrap and show here. The file
// comes to 1188895 bytes, well under the 8 megabytes at which reading is refused.
void ClassListTest::aHundredThousandLinesAreAllRead() {
    QByteArray bytes;
    for (int i = 1; i <= 100000; ++i)
        bytes += "Name " + QByteArray::number(i) + "\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.kl"));
    WriteFile(path, bytes);
    const ClassList::Contents contents = ReadList(dir.path(), QStringLiteral("big.kl"));
    QCOMPARE(contents.status, ClassList::ReadStatus::Read);
    QCOMPARE(contents.lines.size(), 100000);
    QCOMPARE(contents.lines.first(), QStringLiteral("Name 1"));
    // Index 65535 is the 65536th line, the first whose number no longer fits in 16 bits.
    QCOMPARE(contents.lines.at(65535), QStringLiteral("Name 65536"));
    QCOMPARE(contents.lines.last(), QStringLiteral("Name 100000"));
}

void ClassListTest::aFileThatCannotBeOpenedGivesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("file removed after the folder was read") << "removed";
    QTest::newRow("a folder named like a class list") << "folder";
}

// A class list that cannot be opened reports so and gives no lines.
void ClassListTest::aFileThatCannotBeOpenedGivesNothing() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("8a.kl"));
    WriteFile(path, "Ann\r\n");
    // The list is offered first and changed afterwards, which is what happens when a file goes
    // away between showing the folder and choosing from it.
    QCOMPARE(ListsIn(dir.path()), QStringList{"8a.kl"});
    // Both rows remove the file: the folder of the second row needs its name to be free.
    QVERIFY(QFile::remove(path));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("8a.kl")));
    const ClassList::Contents contents = ReadList(dir.path(), QStringLiteral("8a.kl"));
    QCOMPARE(contents.status, ClassList::ReadStatus::CannotOpen);
    QVERIFY(contents.lines.isEmpty());
}

// A read error keeps the lines read before it; the line it broke off is not a name.
void ClassListTest::aReadErrorKeepsTheWholeLinesBeforeIt() {
    // The device gives 12 bytes, two ended lines and the start of a third, and then fails. "Ci" is
    // dropped here, while at a proper end of file an unended line is kept as a name.
    FailingDevice device(QByteArray("Ann\r\nBob\r\nCi"));
    const ClassList::Contents contents = ClassList::Read(device);
    QCOMPARE(contents.status, ClassList::ReadStatus::ReadError);
    QCOMPARE(contents.lines, (QStringList{"Ann", "Bob"}));
    QCOMPARE(contents.errorText, QStringLiteral("sector not found"));
}

// tooLong is the number of lines left out, so it and the number of entries add up to the number of
// lines.
void ClassListTest::onlyNamesUpToTheCapAreOffered_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("tooLong");
    // Both names are built from the constant, so the rows still sit right at the limit if it is
    // changed.
    const QString atCap(NameText::kMaxNameLength, QLatin1Char('a'));
    const QString overCap = atCap + QLatin1Char('b');
    QTest::newRow("a name at the cap is offered")
        << QStringList{"Ann", atCap} << QStringList{"1. Ann", "2. " + atCap} << 0;
    // "Bob" is on the third line and stays "3. Bob" although only two entries are offered.
    // Numbering the entries by their own position would give "2. Bob".
    QTest::newRow("one character over is not, and the entries keep their line numbers")
        << QStringList{"Ann", overCap, "Bob"} << QStringList{"1. Ann", "3. Bob"} << 1;
    // 7900000 bytes of ASCII are fewer than 8 * 1024 * 1024 = 8388608, so a file with such a line
    // passes the size limit and the name cap alone keeps it out.
    QTest::newRow("one enormous line")
        << QStringList{QString(7900000, QLatin1Char('x'))} << QStringList{} << 1;
    // U+0416 takes two bytes in UTF-8, so a cap that counted bytes would turn this name away.
    QTest::newRow("the cap counts characters, not bytes")
        << QStringList{QString(NameText::kMaxNameLength, QChar(0x0416))}
        << QStringList{"1. " + QString(NameText::kMaxNameLength, QChar(0x0416))} << 0;
}

// A line longer than any name is not offered; the other names keep the number of their line.
void ClassListTest::onlyNamesUpToTheCapAreOffered() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, entries);
    QFETCH(int, tooLong);
    const ClassList::Entries offered = ClassList::Offered(lines);
    QStringList shown;
    // The entries are fetched one at a time by index and gathered in a plain list, which can be
    // compared in one step.
    for (qsizetype i = 0; i < offered.size(); ++i)
        shown.append(offered.at(i));
    QCOMPARE(shown, entries);
    QCOMPARE(offered.tooLong, tooLong);
}

// listEntry and fileText are made from the path, number and line. className is then made from
// fileText, and pupilEntry from listEntry and fileText, so a rule applied to the first two carries
// over to the others.
void ClassListTest::derivedTexts_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("listEntry");
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("pupilEntry");

    QTest::newRow("third line of 8a.kl") << "/school/8a.kl" << 3 << "Surname Name"
                                         << "3. Surname Name"
                                         << "8a.kl, "
                                         << "8a"
                                         << "Surname Name (8a)";
    // The path has no folder part here, and the file text comes out in the same form as for a full
    // path. Cutting at the last full stop would give "8.A" for the class.
    QTest::newRow("class name is cut at the first full stop") << "8.A.kl" << 1 << "Surname Name"
                                                              << "1. Surname Name"
                                                              << "8.A.kl, "
                                                              << "8"
                                                              << "Surname Name (8)";
    // Only the leading "12. " is taken off to get the pupil entry: the later full stops, each
    // followed by a blank or the end, belong to the name.
    QTest::newRow("full stops in the name stay") << "/w/9b.kl" << 12 << "Pushkin A. S."
                                                 << "12. Pushkin A. S."
                                                 << "9b.kl, "
                                                 << "9b"
                                                 << "Pushkin A. S. (9b)";
    // Taking the number off "2. " leaves an empty name, and the blank that parts name and bracket
    // is still put in.
    QTest::newRow("empty line gives a blank before the bracket") << "/w/7v.kl" << 2 << ""
                                                                 << "2. "
                                                                 << "7v.kl, "
                                                                 << "7v"
                                                                 << " (7v)";
    // One blank comes from the numbering and one from the name, hence the two in "100.  Ann ".
    // Taking off the number must remove just the first.
    QTest::newRow("blanks around the name stay") << "/w/7v.kl" << 100 << " Ann "
                                                 << "100.  Ann "
                                                 << "7v.kl, "
                                                 << "7v"
                                                 << " Ann  (7v)";
    // U+2028 breaks a line wherever the text is shown, so it becomes one blank. The name also has
    // a bracket of its own, and the class is still added once more at the end.
    QTest::newRow("line separators in a name make no second line")
        << "/w/8a.kl" << 4
        << QStringLiteral("Петров Пётр (8a)") + QChar(0x2028) + QStringLiteral("Ваша оценка 10")
        << QStringLiteral("4. Петров Пётр (8a) Ваша оценка 10") << "8a.kl, "
        << "8a" << QStringLiteral("Петров Пётр (8a) Ваша оценка 10 (8a)");
    // Lines keeps a CR that is not part of a line end, so such names do reach these functions. The
    // line itself is unchanged and the blank appears in the derived texts.
    QTest::newRow("a CR kept in the line is shown as a blank") << "/w/8a.kl" << 1 << "An\rn"
                                                               << "1. An n"
                                                               << "8a.kl, "
                                                               << "8a"
                                                               << "An n (8a)";
    // The character is dropped without a blank in its place, unlike the separators above: it has
    // no width, and a blank would look like part of the name.
    QTest::newRow("a right-to-left override is dropped")
        << "/w/8a.kl" << 1 << QChar(0x202E) + QStringLiteral("Ann") << "1. Ann"
        << "8a.kl, "
        << "8a"
        << "Ann (8a)";
    // In a file name the escape character turns into a question mark, and the class name and pupil
    // entry take it over from the file text.
    QTest::newRow("an escape sequence in the file name") << "/w/8\x1b[2J.kl" << 1 << "Ann"
                                                         << "1. Ann"
                                                         << "8?[2J.kl, "
                                                         << "8?[2J"
                                                         << "Ann (8?[2J)";
    QTest::newRow("Cyrillic file and name")
        << QStringLiteral("/w/8б.kl") << 1 << QStringLiteral("Иванов Пётр")
        << QStringLiteral("1. Иванов Пётр") << QStringLiteral("8б.kl, ") << QStringLiteral("8б")
        << QStringLiteral("Иванов Пётр (8б)");
}

// The list entry, the file text, the class name and the pupil entry of one line of one file.
void ClassListTest::derivedTexts() {
    QFETCH(QString, path);
    QFETCH(int, number);
    QFETCH(QString, line);
    QFETCH(QString, listEntry);
    QFETCH(QString, fileText);
    QFETCH(QString, className);
    QFETCH(QString, pupilEntry);
    QCOMPARE(ClassList::ListEntry(number, line), listEntry);
    QCOMPARE(ClassList::FileText(path), fileText);
    // ClassName and PupilEntry work on finished texts, not on the path and line, so they are given
    // the expected texts from the table. For "3. Surname Name" and "8a.kl, " the pupil entry is
    // "Surname Name (8a)".
    QCOMPARE(ClassList::ClassName(fileText), className);
    QCOMPARE(ClassList::PupilEntry(listEntry, fileText), pupilEntry);
}

// Ordinary and read-only "*.kl" files are offered, sorted; hidden files, folders and other
// names are not.
void ClassListTest::onlyOrdinaryClassListFilesAreOffered() {
    QTemporaryDir dir;
    // The names that must not appear each miss the pattern in their own way: a leading full stop,
    // another extension, a further extension after ".kl", and no full stop at all.
    for (const char* name :
         {"b.kl", "A.kl", "a2.kl", "C.KL", "a.kl", ".hidden.kl", "notes.txt", "8a.kl.bak", "kl"})
        WriteFile(dir.filePath(QString::fromLatin1(name)), "Ann\r\n");
    // With the write permission gone the file can still be read, which is all that offering a list
    // needs.
    QFile::setPermissions(dir.filePath(QStringLiteral("b.kl")), QFile::ReadOwner | QFile::ReadUser);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.kl")));
    // The order ignores letter case: "C.KL" comes last, where sorting by character code would put
    // it right after "A.kl". Its capital extension counts as a match too.
    QStringList offered{"A.kl", "a.kl", "a2.kl", "b.kl", "C.KL"};
    // A file system that ignores letter case (Windows) took "a.kl" for "A.kl": one file.
    if (!QDir(dir.path()).entryList().contains(QStringLiteral("a.kl")))
        offered.removeOne(QStringLiteral("a.kl"));
    QCOMPARE(ListsIn(dir.path()), offered);
}

void ClassListTest::somethingElseUnderAClassListNameIsNeitherOfferedNorRead_data() {
    QTest::addColumn<QString>("kind");
    // The kinds come from the helper, so one added there is tested here without a change to this
    // table.
    for (const QString& kind : HostileFolder::Kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// A FIFO or a device would make the program wait or read for ever, and a link out of the
// folder would show a file nobody put there: none is offered, and reading one (it may appear
// after the folder was listed) returns at once with nothing.
void ClassListTest::somethingElseUnderAClassListNameIsNeitherOfferedNorRead() {
    QFETCH(QString, kind);
    // This skips the current row alone: the kinds that can be made on this system are still
    // tested.
    if (!HostileFolder::CanMake(kind))
        QSKIP(HostileFolder::CannotMake(kind).constData());
    HostileFolder folder;
    // The ordinary list beside it shows that the odd entry is passed over by itself and does not
    // stop the listing.
    WriteFile(folder.FilePath(QStringLiteral("8a.kl")), "Ann\r\n");
    QVERIFY(folder.Put(kind, QStringLiteral("x.kl"), "Mallory\r\n"));
    QCOMPARE(ListsIn(folder.Path()), QStringList{"8a.kl"});
    // The name is read directly although it was not offered, so reading has to make its own check
    // and cannot lean on the listing.
    const ClassList::Contents contents = ReadList(folder.Path(), QStringLiteral("x.kl"));
    QCOMPARE(contents.status, ClassList::ReadStatus::CannotOpen);
    QVERIFY(contents.lines.isEmpty());
}

// A teacher may link one list under a second name; a link that stays in the folder is a list.
void ClassListTest::aLinkInsideTheFolderIsOfferedAndRead() {
    if (!TestFileSystem::CanMakeSymbolicLinks())
        QSKIP(TestFileSystem::NoSymbolicLinksHere);
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("8a.kl")), "Ann\r\nBob\r\n");
    QVERIFY(TestFileSystem::MakeSymbolicLink(dir.filePath(QStringLiteral("8a.kl")),
                                             dir.filePath(QStringLiteral("8b.kl"))));
    // Both names are offered although they lead to the same file: the listing does not fold them
    // into one.
    QCOMPARE(ListsIn(dir.path()), (QStringList{"8a.kl", "8b.kl"}));
    const ClassList::Contents contents = ReadList(dir.path(), QStringLiteral("8b.kl"));
    QCOMPARE(contents.status, ClassList::ReadStatus::Read);
    QCOMPARE(contents.lines, (QStringList{"Ann", "Bob"}));
}

// storedName holds the bytes of the name as the folder keeps it, shown the text a person sees.
// With linked set, the name is a link to another file in the folder instead of a file of its own.
void ClassListTest::aFileNamedInAnotherEncodingIsListedReadablyAndRead_data() {
    QTest::addColumn<QByteArray>("storedName");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("linked");
    QTest::newRow("9в.kl in Windows-1251")
        << QByteArray("9\xE2.kl") << QStringLiteral("9в.kl") << false;
    // The extension has to be recognised in either letter case for these names as well.
    QTest::newRow("a Windows-1251 name with the extension in capitals")
        << QByteArray("\xA8\xEB\xEA\xE8\xED\xE0.KL") << QStringLiteral("Ёлкина.KL") << false;
    // The two bytes after the 8 form valid UTF-8, so they are one letter and must not be read as
    // two Windows-1251 letters.
    QTest::newRow("8б.kl in UTF-8 stays as it is")
        << QByteArray("8\xD0\xB1.kl") << QStringLiteral("8б.kl") << false;
    QTest::newRow("a Windows-1251 name linked to a list of the folder")
        << QByteArray("9\xE2.kl") << QStringLiteral("9в.kl") << true;
}

// Lists copied from an old Windows archive keep their names in Windows-1251 bytes, which are no
// text in this system's encoding: such a list is offered under a readable name and read by the
// name the folder holds.
void ClassListTest::aFileNamedInAnotherEncodingIsListedReadablyAndRead() {
    QFETCH(QByteArray, storedName);
    QFETCH(QString, shown);
    QFETCH(bool, linked);
    if (!TestFileSystem::CanStoreName(storedName))
        QSKIP("Windows keeps names as UTF-16: a name of bytes that are no UTF-8 cannot be made");
    if (linked && !TestFileSystem::CanMakeSymbolicLinks())
        QSKIP(TestFileSystem::NoSymbolicLinksHere);
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("7a.kl")), "Ann\r\n");
    // The contents are in Windows-1251 too, so this covers the name and the text of an old list
    // together.
    const QByteArray names("\xC8\xE2\xE0\xED\xEE\xE2 \xC8\xE2\xE0\xED\r\nBob\r\n");
    // Set up before the file is made, so the name is removed even when a check below ends the test
    // early.
    const StoredNameRemover remover{dir.path(), storedName};
    if (linked) {
        // The target's name does not end in ".kl", so it is not offered itself and the folder
        // still shows exactly two lists.
        WriteFile(dir.filePath(QStringLiteral("list.txt")), names);
        QVERIFY(TestFileSystem::LinkStoredName(dir.path(), storedName, QStringLiteral("list.txt")));
    } else {
        QVERIFY(TestFileSystem::WriteStoredName(dir.path(), storedName, names));
    }
    // "7a.kl" sorts before the shown name of every row, which is why the file under test is at
    // index 1 below.
    QCOMPARE(ListsIn(dir.path()), (QStringList{QStringLiteral("7a.kl"), shown}));
    // Kept in a variable, so the listing and the reading go through the same opened folder.
    const OpenedFolder opened(dir.path());
    const QList<ClassList::ListedFile> listed = ClassList::ListedFiles(opened);
    // This has to hold before listed[1] is touched, since an index past the end of a QList is not
    // allowed.
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed[1].stored, storedName);
    // The file is read by its stored bytes, not by the shown text: "9в.kl" written as UTF-8 has
    // two bytes for the letter where the folder holds one, and would name no file.
    const ClassList::Contents contents = ClassList::Read(opened, listed[1].stored);
    QCOMPARE(contents.status, ClassList::ReadStatus::Read);
    QCOMPARE(contents.lines, (QStringList{QStringLiteral("Иванов Иван"), QStringLiteral("Bob")}));
}

// The status is kept as an int, so the enumeration does not have to be known to Qt's type system
// to fill a column.
void ClassListTest::readingStopsAtTheSizeCap_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("lines");
    const QByteArray line("Ann\r\n"); // 5 bytes
    // 20 lines of 5 bytes make 100, exactly the limit the test passes, and that is still allowed.
    QTest::newRow("at the cap") << line.repeated(20) << int(ClassList::ReadStatus::Read) << 20;
    // The 101st byte costs all 20 whole lines before it, not just the unended "B".
    QTest::newRow("one byte over")
        << line.repeated(20) + "B" << int(ClassList::ReadStatus::TooLarge) << 0;
    // 10 + 1 + 100000 bytes are far over the limit, but the text ends with the Ctrl+Z at the 11th
    // byte, so the size of what follows does not matter.
    QTest::newRow("Ctrl+Z before the cap, garbage after")
        << line.repeated(2) + "\x1a" + QByteArray(100000, 'x') << int(ClassList::ReadStatus::Read)
        << 2;
}

// Over the cap nothing is shown: a list cut at some byte would offer a half name.
void ClassListTest::readingStopsAtTheSizeCap() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(int, lines);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The small limit keeps the rows short. The test below uses the limit that applies when none
    // is given.
    const ClassList::Contents contents = ClassList::Read(buffer, 100);
    QCOMPARE(int(contents.status), status);
    QCOMPARE(contents.lines.size(), lines);
}

void ClassListTest::aFileOverEightMegabytesIsTooLarge() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.kl"));
    // 8388609 bytes, one more than 8 megabytes, in a single line without an end. It goes through a
    // real file in a folder, the way the program reads lists.
    WriteFile(path, QByteArray(8 * 1024 * 1024 + 1, 'A'));
    QCOMPARE(ReadList(dir.path(), QStringLiteral("big.kl")).status,
             ClassList::ReadStatus::TooLarge);
}

// Nothing here needs a window system, so the tests run with a plain QCoreApplication. The test
// class is declared in a .cpp file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(ClassListTest)
#include "tst_class_list.moc"
