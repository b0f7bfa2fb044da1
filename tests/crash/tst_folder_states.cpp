// The states a kill or a power cut leaves, worked out from strace's record of a folder's calls:
// each row a small record as strace prints it, and what the folder holds after a stop at some
// of its operations. The crash-consistency test trusts this model for every state it starts
// the program on.

#include "FolderStates.h"

#include <QTest>

namespace {

// "R=ab|S=" is R holding "ab" and S empty; "(none)" is no file at all.
FolderFiles Files(const QString& text) {
    // An empty text gives an empty folder too, because SkipEmptyParts leaves no piece to insert,
    // so a row can start from QString().
    FolderFiles files;
    if (text == QLatin1String("(none)"))
        return files;
    // Only the first '=' divides name from contents: "R=a=b" is R holding "a=b", and "R=" is R
    // with no bytes. A '|' always starts another file, so neither names nor contents can hold one.
    for (const QString& file : text.split(u'|', Qt::SkipEmptyParts))
        files.insert(file.section(u'=', 0, 0), file.section(u'=', 1).toLatin1());
    return files;
}

// The reverse of Files, so that states can be compared, and shown on failure, as text. Files come
// in the container's order, and the expected texts of the rows must list them in that same order.
QString Text(const FolderFiles& files) {
    QStringList parts;
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        parts << file.key() + u'=' + QString::fromLatin1(file.value());
    return parts.isEmpty() ? QStringLiteral("(none)") : parts.join(u'|');
}

// The state that a moment ("kill after 3", "power cut after 4") leaves.
std::optional<FolderFiles> StateAt(const FolderStates& states, const QString& moment) {
    // One state can carry several moments, so each state's whole list is searched. The ": " closes
    // the number: without it "kill after 1" would also find "kill after 10". No match gives
    // nullopt, which the caller can tell from an empty folder.
    for (const FolderState& state : states.states)
        for (const QString& reached : state.moments)
            if (reached.startsWith(moment + QStringLiteral(": ")))
                return state.files;
    return std::nullopt;
}

// The folder of every row; -xx prints its path so.
const QString kFolder = QStringLiteral("/cls");
// The doubled backslashes keep the escapes as text, the way they stand in the record. They spell
// the same path as kFolder (2f is '/', 63 is 'c'), so the two must change together.
const char* const kFolderHex = "\\x2f\\x63\\x6c\\x73";

} // namespace

class FolderStatesTest : public QObject {
    Q_OBJECT

private slots:
    void aStopLeavesWhatTheModelSays_data();
    void aStopLeavesWhatTheModelSays();
    void whatCannotBeReplayedIsAProblem_data();
    void whatCannotBeReplayedIsAProblem();
};

void FolderStatesTest::aStopLeavesWhatTheModelSays_data() {
    QTest::addColumn<QString>("record");
    // Read by Files; an empty string is a folder without files.
    QTest::addColumn<QString>("initial");
    // Only the moments listed are looked up, so a row names those that matter to it and may leave
    // out the rest.
    QTest::addColumn<QStringList>("expected"); // "<moment> => <files>"
    // The count of calls that become operations, which also fixes the numbers in the moments. An
    // open of a file in the folder counts even when it creates nothing; a close, an open of the
    // folder itself and a failed call don't.
    QTest::addColumn<int>("operations");

    // The appended "b" is operation 2 and fdatasync is 3, so a power cut after 2 falls back to "a"
    // and one after 3 keeps "ab". The "c" of operation 4 has no flush behind it: a kill keeps it,
    // a power cut doesn't.
    QTest::newRow("a tail written after the last flush is lost by a power cut")
        << QStringLiteral(
               "7 openat(AT_FDCWD</cls>, \"R\", O_RDWR|O_APPEND|O_CREAT, 0666) = 4</cls/R>\n"
               "7 write(4</cls/R>, \"b\", 1) = 1\n"
               "7 fdatasync(4</cls/R>) = 0\n"
               "7 write(4</cls/R>, \"c\", 1) = 1\n")
        << QStringLiteral("R=a")
        << QStringList{"kill after 2 => R=ab", "power cut after 2 => R=a",
                       "power cut after 3 => R=ab", "kill after 4 => R=abc",
                       "power cut after 4 => R=ab"}
        << 4;
    // The close isn't counted, so the rename is operation 4 and the folder's fsync 5. After 3 the
    // bytes of C.tmp are flushed but its name isn't, so a power cut leaves C=old alone.
    QTest::newRow("a rename is undone by a power cut until the folder is flushed")
        << QStringLiteral("7 openat(3</cls>, \"C.tmp\", O_WRONLY|O_CREAT|O_EXCL|O_CLOEXEC, 0600) = "
                          "4</cls/C.tmp>\n"
                          "7 write(4</cls/C.tmp>, \"new\", 3) = 3\n"
                          "7 fsync(4</cls/C.tmp>) = 0\n"
                          "7 close(4</cls/C.tmp>) = 0\n"
                          "7 renameat(3</cls>, \"C.tmp\", 3</cls>, \"C\") = 0\n"
                          "7 fsync(3</cls>) = 0\n")
        << QStringLiteral("C=old")
        << QStringList{"kill after 1 => C=old|C.tmp=", "kill after 2 => C=old|C.tmp=new",
                       "power cut after 3 => C=old",   "kill after 4 => C=new",
                       "power cut after 4 => C=old",   "power cut after 5 => C=new"}
        << 5;
    // The fsync of the file saves its bytes, not its entry in the folder, so after a power cut
    // there is no name to reach them by.
    QTest::newRow("a file made and flushed is missing while its folder never was")
        << QStringLiteral("7 openat(AT_FDCWD</cls>, \"N\", O_WRONLY|O_CREAT, 0666) = 4</cls/N>\n"
                          "7 write(4</cls/N>, \"x\", 1) = 1\n"
                          "7 fsync(4</cls/N>) = 0\n")
        << QString() << QStringList{"kill after 3 => N=x", "power cut after 3 => (none)"} << 3;
    // Opening the folder isn't counted: its fsync is operation 2 and the write 3. The flush came
    // before the write, so a power cut keeps the name N but not the "x".
    QTest::newRow("a name flushed before its bytes is an empty file")
        << QStringLiteral("7 openat(AT_FDCWD</cls>, \"N\", O_WRONLY|O_CREAT, 0666) = 4</cls/N>\n"
                          "7 openat(AT_FDCWD</cls>, \"/cls\", O_RDONLY|O_DIRECTORY) = 5</cls>\n"
                          "7 fsync(5</cls>) = 0\n"
                          "7 write(4</cls/N>, \"x\", 1) = 1\n")
        << QString() << QStringList{"kill after 3 => N=x", "power cut after 3 => N="} << 3;
    // The same folder is written as an absolute path and as ".", and both must be resolved to it.
    // K is never touched and has to stand in every state.
    QTest::newRow("an unlink is undone by a power cut until the folder is flushed")
        << QStringLiteral("7 unlinkat(AT_FDCWD</cls>, \"/cls/C\", 0) = 0\n"
                          "7 openat(AT_FDCWD</cls>, \".\", O_RDONLY|O_DIRECTORY) = 5</cls>\n"
                          "7 fsync(5</cls>) = 0\n")
        << QStringLiteral("C=old|K=list")
        << QStringList{"kill after 1 => K=list", "power cut after 1 => C=old|K=list",
                       "power cut after 2 => K=list"}
        << 2;
    // Thread 7 begins its write first but ends it last, so it becomes operation 4 and thread 8's
    // write operation 3. That is why a kill after 3 shows S filled and R still empty.
    QTest::newRow("interrupted calls of two threads are joined and come in the order they ended")
        << QStringLiteral("7 openat(AT_FDCWD</cls>, \"R\", O_RDWR|O_CREAT, 0666) = 4</cls/R>\n"
                          "8 openat(AT_FDCWD</cls>, \"S\", O_RDWR|O_CREAT, 0666) = 5</cls/S>\n"
                          "7 12:00:00.000001 write(4</cls/R>, \"ab\", 2 <unfinished ...>\n"
                          "8 12:00:00.000002 write(5</cls/S>, \"cd\", 2) = 2\n"
                          "7 12:00:00.000003 <... write resumed>) = 2\n")
        << QString() << QStringList{"kill after 3 => R=|S=cd", "kill after 4 => R=ab|S=cd"} << 4;
    // The call asks for 6 bytes and returns 3, so only "abc" lands and the offset stands at 3.
    // pwrite64 puts "Z" at 1 without moving that offset, so "gh" follows at 3 and gives "aZcgh".
    QTest::newRow("a short write leaves what was written, at the descriptor's offset")
        << QStringLiteral("7 openat(AT_FDCWD</cls>, \"R\", O_WRONLY|O_TRUNC) = 4</cls/R>\n"
                          "7 write(4</cls/R>, \"abcdef\", 6) = 3\n"
                          "7 pwrite64(4</cls/R>, \"Z\", 1, 1) = 1\n"
                          "7 write(4</cls/R>, \"gh\", 2) = 2\n")
        << QStringLiteral("R=old text")
        << QStringList{"kill after 1 => R=", "kill after 2 => R=abc", "kill after 3 => R=aZc",
                       "kill after 4 => R=aZcgh"}
        << 4;
    // The pieces of writev are joined in order, 0d 0a and then 61, and appended to "x". The plain
    // rename names no folder, so R (52) and T (54) have to be taken relative to the working
    // folder.
    QTest::newRow("bytes and paths in hexadecimal, a relative rename in the working folder")
        << QStringLiteral("7 openat(AT_FDCWD<%1>, \"\\x52\", O_WRONLY|O_APPEND) = 4<%1\\x2f\\x52>\n"
                          "7 writev(4<%1\\x2f\\x52>, [{iov_base=\"\\x0d\\x0a\", iov_len=2}, "
                          "{iov_base=\"\\x61\", iov_len=1}], 2) = 3\n"
                          "7 rename(\"\\x52\", \"\\x54\") = 0\n")
               .arg(QLatin1String(kFolderHex))
        << QStringLiteral("R=x")
        << QStringList{"kill after 2 => R=x\r\na", "kill after 3 => T=x\r\na"} << 3;
    // A file in a subfolder counts as elsewhere, so the unlink of sub/R leaves R alone. The signal
    // and exit lines must be passed over without being reported as problems.
    QTest::newRow("calls elsewhere and failed calls change nothing")
        << QStringLiteral(
               "7 openat(AT_FDCWD</cls>, \"/tmp/x\", O_WRONLY|O_CREAT, 0666) = 4</tmp/x>\n"
               "7 write(4</tmp/x>, \"x\", 1) = 1\n"
               "7 openat(AT_FDCWD</cls>, \"R\", O_WRONLY|O_CREAT|O_EXCL, 0600) = -1 EEXIST (File "
               "exists)\n"
               "7 unlink(\"/cls/sub/R\") = 0\n"
               "7 renameat2(AT_FDCWD</cls>, \"/cls/R\", AT_FDCWD</cls>, \"/cls/S\", "
               "RENAME_NOREPLACE) = -1 EEXIST (File exists)\n"
               "7 --- SIGCHLD {si_signo=SIGCHLD} ---\n"
               "7 +++ killed by SIGKILL +++\n")
        << QStringLiteral("R=a|S=b") << QStringList{} << 0;
    // With its target outside, the rename acts as a removal, and like an unlink it is undone by a
    // power cut while the folder isn't flushed.
    QTest::newRow("a file moved out of the folder is gone from it")
        << QStringLiteral("7 rename(\"/cls/R\", \"/tmp/R\") = 0\n") << QStringLiteral("R=a|S=b")
        << QStringList{"kill after 1 => S=b", "power cut after 1 => R=a|S=b"} << 1;
}

void FolderStatesTest::aStopLeavesWhatTheModelSays() {
    QFETCH(QString, record);
    QFETCH(QString, initial);
    QFETCH(QStringList, expected);
    QFETCH(int, operations);
    const FolderOperations read = ReadStraceRecord(record.toLatin1(), kFolder);
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(QStringLiteral("; "))));
    // Gathered only for the failure message, so that a wrong count shows which operations were
    // read.
    QStringList texts;
    for (const FolderOperation& op : read.operations)
        texts << op.Text();
    QVERIFY2(read.operations.size() == operations, qPrintable(texts.join(QStringLiteral("; "))));
    const FolderStates states = StatesAfterStops(Files(initial), read.operations);
    QVERIFY2(states.problems.isEmpty(), qPrintable(states.problems.join(QStringLiteral("; "))));
    // The first state must be the folder before any operation. For a row with no operations and no
    // expectations this is the main check on the contents.
    QCOMPARE(Text(states.states.first().files), Text(Files(initial)));
    for (const QString& expectation : expected) {
        const QString moment = expectation.section(QStringLiteral(" => "), 0, 0);
        const std::optional<FolderFiles> files = StateAt(states, moment);
        // A moment the model never names fails here, before the optional is read.
        QVERIFY2(files, qPrintable(QStringLiteral("no state for ") + moment));
        QCOMPARE(Text(*files), expectation.section(QStringLiteral(" => "), 1));
    }
    // Each state once.
    for (qsizetype i = 0; i < states.states.size(); ++i)
        for (qsizetype j = i + 1; j < states.states.size(); ++j)
            QVERIFY(states.states.at(i).files != states.states.at(j).files);
}

void FolderStatesTest::whatCannotBeReplayedIsAProblem_data() {
    QTest::addColumn<QString>("record");
    // The "..." after the string means strace printed 2 of the 10 bytes, so the file's contents
    // can't be rebuilt.
    QTest::newRow("a string strace cut short")
        << QStringLiteral("7 openat(AT_FDCWD</cls>, \"R\", O_WRONLY|O_CREAT, 0666) = 4</cls/R>\n"
                          "7 write(4</cls/R>, \"ab\"..., 10) = 10\n");
    // Without the open, the record doesn't tell where in the file the write landed.
    QTest::newRow("a descriptor not seen opened")
        << QStringLiteral("7 write(9</cls/R>, \"a\", 1) = 1\n");
    // The moved file's bytes appear nowhere in the record.
    QTest::newRow("a file brought in from elsewhere")
        << QStringLiteral("7 rename(\"/tmp/R\", \"/cls/R\") = 0\n");
    // A state maps names to bytes and has no form for a subfolder.
    QTest::newRow("a folder made in the folder")
        << QStringLiteral("7 mkdir(\"/cls/sub\", 0777) = 0\n");
}

// Every call in these rows succeeds, since a failed one would change nothing and be passed over.
// Only the presence of a problem is checked, so its wording is free to change.
void FolderStatesTest::whatCannotBeReplayedIsAProblem() {
    QFETCH(QString, record);
    QVERIFY(!ReadStraceRecord(record.toLatin1(), kFolder).problems.isEmpty());
}

// Runs without a GUI application, so no display is needed. The moc include has to follow the
// class, because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// file.
QTEST_GUILESS_MAIN(FolderStatesTest)
#include "tst_folder_states.moc"
