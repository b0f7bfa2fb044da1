// Pupil after pupil on a real display server, X11 or Wayland (see Desktop.h): the built program
// is started in a fresh working folder with a class list, two pupils are played through title,
// registration, test and results with real key events, and the bytes of the results file and of
// "Protokol" are checked.

#include "Desktop.h"
#include "EditionTexts.h"
#include "ResultsRecord.h"
#include "Windows1251.h"
#include "WorkFiles.h"
#include "XDoTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

using Desktop::Keys;
using Desktop::WaitForWindow;
using Desktop::WindowShown;
using WorkFiles::Cp1251Lines;

namespace {

// The screen in front lies inside the one window at +50, +50 and ends 49 pixels short of the
// right and bottom edges, its own background at its four corners and the title screen's dark
// frame just outside them.
QString InsetFault(const QImage& shot) {
    if (shot.isNull())
        return QStringLiteral("no picture of the screen");
    const int w = shot.width();
    const int h = shot.height();
    const QPoint inside[4] = {{50, 50}, {w - 50, 50}, {50, h - 50}, {w - 50, h - 50}};
    const QPoint outside[4] = {{49, 49}, {w - 49, 49}, {49, h - 49}, {w - 49, h - 49}};
    const QColor background = shot.pixelColor(inside[0]);
    for (int corner = 0; corner < 4; ++corner) {
        const QColor in = shot.pixelColor(inside[corner]);
        const QColor out = shot.pixelColor(outside[corner]);
        if (in != background || in.lightness() < 200 || out.lightness() >= 200)
            return QStringLiteral("corner %1: %2 inside, %3 outside")
                .arg(corner)
                .arg(in.name(), out.name());
    }
    return QString();
}

// The screen just brought to the front may still be on its way to the display, the more so in a
// sanitized build under a compositor: its place is looked at again until it is painted, and
// only a fault that stays is one.
QString InsetFaultOnceShown() {
    QString fault;
    for (int look = 0; look < 25; ++look) {
        QTest::qWait(look == 0 ? 300 : 200);
        fault = InsetFault(Desktop::Screenshot());
        if (fault.isEmpty())
            break;
    }
    return fault;
}

// How a program that did not end well ended, with the end of what it printed: Qt's last
// message or a sanitizer's report stands there. On a crash QProcess keeps the signal's number
// where the exit code would be.
QString CrashReport(QProcess& termiko) {
    const int code = termiko.exitCode();
    const QString how = termiko.exitStatus() == QProcess::CrashExit
                            ? QStringLiteral("by signal %1 (%2)")
                                  .arg(code)
                                  .arg(QString::fromLocal8Bit(strsignal(code)))
                            : QStringLiteral("with exit code %1").arg(code);
    if (termiko.processChannelMode() == QProcess::ForwardedChannels)
        return QStringLiteral("the program ended %1; its standard error stands above").arg(how);
    return QStringLiteral("the program ended %1; the end of its standard error:\n%2")
        .arg(how, QString::fromLocal8Bit(termiko.readAllStandardError().right(6000)));
}

// Waits for the window titled `title` while `program` runs: a program that has ended will not
// show it, and its own last words say more than the time running out.
bool WaitForWindowWhileRunning(QProcess& program, const QString& title, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!WindowShown(title)) {
        if (program.state() == QProcess::NotRunning || timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(200);
    }
    return true;
}

// Why a program under valgrind did not come as far as expected. One still running is ended by
// SIGABRT, on which valgrind prints the stack it stands in; either way the end of standard error
// follows.
QString StalledUnderValgrindReport(QProcess& program) {
    const bool wasRunning = program.state() != QProcess::NotRunning;
    if (wasRunning) {
        ::kill(pid_t(program.processId()), SIGABRT);
        program.waitForFinished(60000);
    }
    return QStringLiteral("%1; %2").arg(wasRunning
                                            ? QStringLiteral("still running, ended by SIGABRT")
                                            : QStringLiteral("no longer running"),
                                        CrashReport(program));
}

// What `termiko-journal` makes of the folder with one of its two ways out: the CSV on standard
// output, or the members of the workbook that hold the sheets' cells (the others carry the
// moment the file was made).
QByteArray JournalOutput(const Desktop::Command& journal, const QString& folder, bool xlsx) {
    QTemporaryDir out;
    const QString workbook = out.filePath(QStringLiteral("journal.xlsx"));
    QProcess run;
    run.setProcessEnvironment(Desktop::ProgramEnvironment());
    run.start(journal.program,
              journal.arguments + (xlsx ? QStringList{QStringLiteral("--xlsx"), workbook, folder}
                                        : QStringList{QStringLiteral("--csv"), folder}));
    if (!run.waitForFinished(120000) || run.exitCode() != 0)
        return "the journal failed: " + run.readAllStandardError();
    if (!xlsx)
        return run.readAllStandardOutput();
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-p"), workbook, QStringLiteral("xl/sharedStrings.xml"),
                 QStringLiteral("xl/worksheets/*.xml")});
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void twoPupilsOneAfterTheOther_data();
    void twoPupilsOneAfterTheOther();
    void theLessonEndsWhileTheResultsAreUp_data();
    void theLessonEndsWhileTheResultsAreUp();
    void aProtocolTheFolderRefusesIsSavedElsewhereAtTheEnd();
    void aSignalEndsTheProgramWhenNoFolderTakesTheResults();
    void theProgramEndsWithoutReadingFreedMemory();

private:
    // Starts termiko-ru in a working folder holding one class list of one pupil, with the user's
    // data folder in `home`, and plays that pupil from the title screen to the results by Esc
    // and Yes. The caller checks QTest::currentTestFailed() afterwards.
    static void PlayOnePupilToTheResults(QProcess& termiko, const QString& folder,
                                         const QString& home);
};

void EndToEndTest::PlayOnePupilToTheResults(QProcess& termiko, const QString& folder,
                                            const QString& home) {
    {
        QFile list(QDir(folder).filePath(QStringLiteral("8a.kl")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(Windows1251::Encode(QStringLiteral("Иванов Иван\r\n")));
    }
    QProcessEnvironment environment = Desktop::ProgramEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
    termiko.setProcessEnvironment(environment);
    termiko.setWorkingDirectory(folder);
    const Desktop::Command command = Desktop::ProgramCommand(QStringLiteral(TERMIKO_RU));
    termiko.start(command.program, command.arguments);
    QVERIFY(termiko.waitForStarted());
    QVERIFY2(
        WaitForWindow(QStringLiteral("Тытульная застаўка"), true, 30000),
        qPrintable(QStringLiteral("the title screen did not come up; running: %1; on screen: %2")
                       .arg(termiko.state() == QProcess::Running)
                       .arg(QString::fromUtf8(Desktop::VisibleTitles()))));
    QTest::qWait(500);
    Keys({QStringLiteral("space")});
    QVERIFY(WaitForWindow(QStringLiteral("Знакомство.")));
    Keys({"Down", "Return", "Return", "Return"});
    QVERIFY2(WaitForWindow(QStringLiteral("Тест по астрономии №1")), "the test did not start");
    Keys({"Escape"});
    QVERIFY(WaitForWindow(QStringLiteral("Termiko")));
    Keys({"Return"});
    QVERIFY2(WaitForWindow(QStringLiteral("Итог работы")), "Esc and Yes did not end the test");
}

void EndToEndTest::twoPupilsOneAfterTheOther_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("belarusian");
    QTest::newRow("termiko-ru") << QStringLiteral(TERMIKO_RU) << false;
    QTest::newRow("termiko-be") << QStringLiteral(TERMIKO_BE) << true;
}

void EndToEndTest::twoPupilsOneAfterTheOther() {
    QFETCH(QString, program);
    QFETCH(bool, belarusian);
    const EditionTexts& texts = belarusian ? BelarusianTexts() : RussianTexts();
    const QString registrationTitle =
        belarusian ? QStringLiteral("Знаёмства.") : QStringLiteral("Знакомство.");
    const QString testTitle = QStringLiteral("Тест по астрономии №1");
    const QString resultsTitle = QStringLiteral("Итог работы");
    const QString titleTitle = QStringLiteral("Тытульная застаўка");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        QFile list(folder.filePath(QStringLiteral("8a.kl")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(
            Windows1251::Encode(QStringLiteral("Иванов Иван\r\nПетрова Анна\r\nСидоров Олег\r\n")));
    }

    QProcess termiko;
    termiko.setProcessEnvironment(Desktop::ProgramEnvironment());
    termiko.setWorkingDirectory(folder.path());
    termiko.setProcessChannelMode(QProcess::ForwardedChannels);
    const Desktop::Command command = Desktop::ProgramCommand(program);
    termiko.start(command.program, command.arguments);
    QVERIFY(termiko.waitForStarted());
    QVERIFY2(WaitForWindow(titleTitle), "the title screen did not come up");
    QTest::qWait(500);

    // First pupil: the second name of the list, one answer, then Esc and Yes.
    Keys({QStringLiteral("space")});
    QVERIFY(WaitForWindow(registrationTitle));
    QString fault = InsetFaultOnceShown();
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("registration: ") + fault));
    Keys({"Down", "Return", "Down", "Return", "Return"});
    QVERIFY2(WaitForWindow(testTitle), "the test did not start");
    fault = InsetFaultOnceShown();
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("test: ") + fault));
    Keys({"1", "Return", "Return"});
    Keys({"Escape"});
    QVERIFY2(WaitForWindow(QStringLiteral("Termiko")), "Esc did not ask whether to stop");
    Keys({"Return"});
    QVERIFY2(WaitForWindow(resultsTitle), "Esc and Yes did not end the test");
    QVERIFY(WaitForWindow(testTitle, false));
    fault = InsetFaultOnceShown();
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("results: ") + fault));
    Keys({"Return", "Escape", "a"}); // typed ahead: the results screen stays
    QVERIFY(WindowShown(resultsTitle));
    Keys({"shift+Tab", "Return"});
    QVERIFY(WaitForWindow(resultsTitle, false));

    // Second pupil: the third name, answered to the end by digits, numbers and Enter.
    Keys({QStringLiteral("F5")});
    QVERIFY(WaitForWindow(registrationTitle));
    Keys({"Down", "Return", "Down", "Down", "Return", "Return"});
    QVERIFY(WaitForWindow(testTitle));
    for (int task = 0; task < 12 && !WindowShown(resultsTitle); ++task)
        Keys({"2", "Return", "Return"});
    QVERIFY2(WaitForWindow(resultsTitle), "the test did not end after twelve answers");
    Keys({"shift+Tab", "Return"});
    QVERIFY(WaitForWindow(resultsTitle, false));

    // Esc on the title screen, Yes: the program ends.
    Keys({"Escape"});
    QVERIFY2(WaitForWindow(QStringLiteral("Termiko")), "Esc did not ask whether to end");
    Keys({"Return"});
    QTRY_COMPARE_WITH_TIMEOUT(termiko.state(), QProcess::NotRunning, 15000);
    if (termiko.exitStatus() != QProcess::NormalExit || termiko.exitCode() != 0)
        QFAIL(qPrintable(CrashReport(termiko)));

    const EngineTexts& e = texts.engine;
    const QString pupils[2] = {QStringLiteral("Петрова Анна (8a)"),
                               QStringLiteral("Сидоров Олег (8a)")};

    // The results file: one line per test, Windows-1251, CR LF only.
    const QByteArray results =
        WorkFiles::Read(folder.filePath(ResultsFileName(Desktop::ComputerName())));
    QCOMPARE(results.count("\r\n"), 2);
    QCOMPARE(results.count('\n'), 2);
    QCOMPARE(results.count('\r'), 2);
    const QStringList resultLines = Cp1251Lines(results);
    for (int pupil = 0; pupil < 2; ++pupil) {
        const QRegularExpression line =
            WorkFiles::ResultsLine(e, QRegularExpression::escape(pupils[pupil]));
        QVERIFY2(line.match(resultLines[pupil]).hasMatch(), qPrintable(resultLines[pupil]));
    }

    // "Protokol": one block per test, the separator first and a single blank last.
    const QByteArray protokol = WorkFiles::Read(folder.filePath(QStringLiteral("Protokol")));
    QCOMPARE(protokol.count('\n'), protokol.count("\r\n"));
    QCOMPARE(protokol.count('\r'), protokol.count("\r\n"));
    const QStringList lines = Cp1251Lines(protokol);
    const QString separator = WorkFiles::ProtocolSeparator();
    QCOMPARE(lines.count(separator), 2);
    QCOMPARE(lines.first(), separator);
    const int second = lines.indexOf(separator, 1);
    const QStringList blocks[2] = {lines.mid(0, second), lines.mid(second)};
    for (int pupil = 0; pupil < 2; ++pupil) {
        const QStringList& block = blocks[pupil];
        QCOMPARE(block.at(1), pupils[pupil]);
        QCOMPARE(block.at(2), e.taskHeading + QStringLiteral("1"));
        QCOMPARE(block.last(), QStringLiteral(" "));
        QVERIFY(block.at(block.size() - 2) != QStringLiteral(" "));
        const QRegularExpression summary =
            WorkFiles::SummaryLine(e, QRegularExpression::escape(pupils[pupil]));
        bool found = false;
        for (const QString& l : block)
            found = found || summary.match(l).hasMatch();
        QVERIFY2(found, "no summary line");
    }
    QVERIFY(blocks[0].contains(e.interruptedLine));
    QVERIFY(!blocks[1].contains(e.interruptedLine));

    // A folder the Windows program wrote reads the same in the teacher's journal of either
    // system: the CSV byte for byte, the workbook's cells.
    if (Desktop::IsWine()) {
        const Desktop::Command linuxJournal{QStringLiteral(TERMIKO_JOURNAL), {}};
        const Desktop::Command windowsJournal =
            Desktop::ProgramCommand(QStringLiteral(TERMIKO_JOURNAL));
        for (const bool xlsx : {false, true}) {
            const QByteArray onLinux = JournalOutput(linuxJournal, folder.path(), xlsx);
            QVERIFY2(onLinux.contains("Петрова Анна"), onLinux.constData());
            QCOMPARE(JournalOutput(windowsJournal, folder.path(), xlsx), onLinux);
        }
    }
}

void EndToEndTest::theLessonEndsWhileTheResultsAreUp_data() {
    QTest::addColumn<QString>("ending");
    // Under Wine a Windows program meets the end of a session as Windows sends it: a log-off or a
    // shutdown tells every window WM_QUERYENDSESSION and WM_ENDSESSION, then ends the process.
    if (Desktop::IsWine()) {
        QTest::newRow("the session ends") << QStringLiteral("wineboot");
        return;
    }
    QTest::newRow("SIGTERM") << QStringLiteral("SIGTERM");
    QTest::newRow("SIGHUP") << QStringLiteral("SIGHUP");
    QTest::newRow("SIGINT") << QStringLiteral("SIGINT");
    // xkill cuts the program's connection to the X server, as a logout that takes the display
    // away does.
    QTest::newRow("display connection lost") << QStringLiteral("xkill");
}

// The lesson ends (the session logs out, the teacher's script stops the program) before the
// pupil pressed Next: the protocol block still reaches "Protokol", beside the results line.
void EndToEndTest::theLessonEndsWhileTheResultsAreUp() {
    QFETCH(QString, ending);
    if (ending == QLatin1String("xkill") && Desktop::IsWayland())
        QSKIP("xkill cuts an X client's connection; a Wayland compositor has no such tool");
    const QString resultsTitle = QStringLiteral("Итог работы");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Where the program would put what the folder refused: nothing should land there.
    QTemporaryDir home;
    QProcess termiko;
    termiko.setProcessChannelMode(QProcess::ForwardedChannels);
    PlayOnePupilToTheResults(termiko, folder.path(), home.path());
    if (QTest::currentTestFailed())
        return;

    if (ending == QLatin1String("wineboot")) {
        QProcess session;
        session.setProcessEnvironment(Desktop::ProgramEnvironment());
        session.start(QStringLiteral("wine"),
                      {QStringLiteral("wineboot"), QStringLiteral("--end-session")});
        QVERIFY(session.waitForFinished(60000));
    } else if (ending == QLatin1String("xkill")) {
        const QStringList windows = XDoTool::VisibleWindows(XDoTool::TitlePattern(resultsTitle));
        QVERIFY(!windows.isEmpty());
        QCOMPARE(
            QProcess::execute(QStringLiteral("xkill"), {QStringLiteral("-id"), windows.first()}),
            0);
    } else {
        const int signalNumber = ending == QLatin1String("SIGTERM")  ? SIGTERM
                                 : ending == QLatin1String("SIGHUP") ? SIGHUP
                                                                     : SIGINT;
        QCOMPARE(::kill(pid_t(termiko.processId()), signalNumber), 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(termiko.state(), QProcess::NotRunning, 15000);

    const QString pupil = QStringLiteral("Иванов Иван (8a)");
    const QStringList results =
        Cp1251Lines(WorkFiles::Read(folder.filePath(ResultsFileName(Desktop::ComputerName()))));
    QCOMPARE(results.size(), 1);
    QVERIFY(results.first().startsWith(pupil));
    const QStringList protokol =
        Cp1251Lines(WorkFiles::Read(folder.filePath(QStringLiteral("Protokol"))));
    QVERIFY2(protokol.size() > 3, "the protocol block was lost");
    QCOMPARE(protokol.first(), WorkFiles::ProtocolSeparator());
    QVERIFY(protokol.contains(RussianTexts().engine.interruptedLine));
    QVERIFY2(protokol.at(protokol.size() - 2).startsWith(pupil), "no summary line");
    QCOMPARE(protokol.last(), QStringLiteral(" "));
    QCOMPARE(protokol.count(WorkFiles::ProtocolSeparator()), 1);
    // Nothing went to the user's data folder. Wine keeps the Windows program's own in its
    // prefix, and puts desktop entries of its own under the data home.
    if (!Desktop::IsWine())
        QVERIFY(QDir(home.path()).isEmpty());
}

// "Protokol" cannot be written (a folder stands in its place) and the pupil goes on with No; the
// teacher ends the program: the block goes to the user's data folder, standard error names the
// file, and a notice says so before the program ends.
void EndToEndTest::aProtocolTheFolderRefusesIsSavedElsewhereAtTheEnd() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Protokol")));
    QTemporaryDir home;
    QProcess termiko;
    PlayOnePupilToTheResults(termiko, folder.path(), home.path());
    if (QTest::currentTestFailed())
        return;
    Keys({"shift+Tab", "Return"});
    QVERIFY2(WaitForWindow(QStringLiteral("Termiko")), "no question about the protocol");
    Keys({"Tab", "Return"}); // No: back to the title, the block kept
    QVERIFY(WaitForWindow(QStringLiteral("Итог работы"), false));

    Keys({"Escape"});
    QVERIFY2(WaitForWindow(QStringLiteral("Termiko")), "Esc did not ask whether to end");
    Keys({"Return"});
    QVERIFY2(WaitForWindow(QStringLiteral("Termiko")), "no notice of the results saved elsewhere");
    QCOMPARE(termiko.state(), QProcess::Running);
    Keys({"Return"});
    QTRY_COMPARE_WITH_TIMEOUT(termiko.state(), QProcess::NotRunning, 15000);

    const QString saved = home.filePath(QStringLiteral("Termiko/unsaved-Protokol"));
    const QStringList block = Cp1251Lines(WorkFiles::Read(saved));
    QVERIFY2(block.size() > 3, "the protocol block was lost");
    QCOMPARE(block.first(), WorkFiles::ProtocolSeparator());
    QVERIFY(block.at(block.size() - 2).startsWith(QStringLiteral("Иванов Иван (8a)")));
    QCOMPARE(block.last(), QStringLiteral(" "));
    QVERIFY(QString::fromLocal8Bit(termiko.readAllStandardError()).contains(saved));
}

// Neither the working folder (folders stand under both file names) nor the user's data folder
// (its path leads through a file) takes anything, and the lesson ends by SIGTERM while the
// results are up: the program makes one last try and goes, without a box nobody would answer,
// and standard error carries each kept line once.
void EndToEndTest::aSignalEndsTheProgramWhenNoFolderTakesTheResults() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Protokol")));
    QVERIFY(QDir(folder.path()).mkdir(ResultsFileName(QSysInfo::machineHostName())));
    QTemporaryDir home;
    const QString notAFolder = home.filePath(QStringLiteral("not-a-folder"));
    {
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QProcess termiko;
    PlayOnePupilToTheResults(termiko, folder.path(), notAFolder);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(::kill(pid_t(termiko.processId()), SIGTERM), 0);
    QTRY_COMPARE_WITH_TIMEOUT(termiko.state(), QProcess::NotRunning, 10000);
    if (termiko.exitStatus() != QProcess::NormalExit)
        QFAIL(qPrintable(CrashReport(termiko)));

    const QStringList printed =
        QString::fromLocal8Bit(termiko.readAllStandardError()).split(QLatin1Char('\n'));
    const QString pupil = QStringLiteral("Иванов Иван (8a)");
    QCOMPARE(printed.filter(QStringLiteral("; балл:")).size(), 1);
    QVERIFY(printed.filter(QStringLiteral("; балл:")).first().startsWith(pupil));
    QCOMPARE(printed.count(WorkFiles::ProtocolSeparator()), 1);
    QCOMPARE(printed.count(RussianTexts().engine.interruptedLine), 1);
    QCOMPARE(printed.filter(QStringLiteral(". Оценка ")).size(), 1);
    QVERIFY(QDir(QDir(folder.path()).filePath(QStringLiteral("Protokol"))).isEmpty());
}

// The program under valgrind, closed from the title screen by Esc and Yes, ends without one read
// of freed memory: its own objects go in order, and under Wayland it is gone before Qt tears the
// display connection down, which reads a lock inside the freed connection.
void EndToEndTest::theProgramEndsWithoutReadingFreedMemory() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("valgrind cannot run a program built with the address sanitizer");
#endif
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    QVERIFY2(!valgrind.isEmpty(), "valgrind is not installed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess termiko;
    termiko.setProcessEnvironment(Desktop::ProgramEnvironment());
    termiko.setWorkingDirectory(folder.path());
    termiko.start(valgrind,
                  {QStringLiteral("--error-exitcode=99"), QStringLiteral("--leak-check=no"),
                   QStringLiteral("--undef-value-errors=no"),
                   QStringLiteral("--suppressions=" TERMIKO_VALGRIND_SUPPRESSIONS),
                   QStringLiteral(TERMIKO_RU)});
    QVERIFY(termiko.waitForStarted());
    if (!WaitForWindowWhileRunning(termiko, QStringLiteral("Тытульная застаўка"), 180000))
        QFAIL(qPrintable(QStringLiteral("the title screen did not come up under valgrind: ") +
                         StalledUnderValgrindReport(termiko)));
    QTest::qWait(1000);
    Keys({"Escape"});
    if (!WaitForWindowWhileRunning(termiko, QStringLiteral("Termiko"), 60000))
        QFAIL(qPrintable(QStringLiteral("Esc did not ask whether to end: ") +
                         StalledUnderValgrindReport(termiko)));
    Keys({"Return"});
    // waitForFinished answers false for a program that has already ended.
    if (termiko.state() != QProcess::NotRunning && !termiko.waitForFinished(120000))
        QFAIL(qPrintable(QStringLiteral("Esc and Yes did not end the program: ") +
                         StalledUnderValgrindReport(termiko)));
    if (termiko.exitStatus() != QProcess::NormalExit || termiko.exitCode() != 0)
        QFAIL(qPrintable(CrashReport(termiko)));
}

QTEST_GUILESS_MAIN(EndToEndTest)
#include "tst_end_to_end.moc"
