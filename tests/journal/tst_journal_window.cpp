// The journal's window on a small classroom folder: what it counts, filters, lists, saves and
// prints, which attempt of a pupil's day it counts, that it follows the folder while open, and
// what a screen reader finds in it.

#include "AttemptRowDelegate.h"
#include "CheckpointFixture.h"
#include "ElidedLabel.h"
#include "JournalFixture.h"
#include "JournalLanguage.h"
#include "JournalWindow.h"
#include "ProtocolFixture.h"
#include "ReadableGrey.h"
#include "TestFileSystem.h"
#include "Translations.h"
#include "XlsxReading.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <optional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(CountedAttempt)

class TestJournalWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void theDaysOfferedAreTheChosenClasss();
    void theMenuOpensFromTheKeyboard_data();
    void theMenuOpensFromTheKeyboard();
    void qtsOwnDialogsSpeakTheTeachersLanguage_data();
    void qtsOwnDialogsSpeakTheTeachersLanguage();
    void countsAndFiltersByClass_data();
    void countsAndFiltersByClass();
    void followsTheFolder();
    void readsACutLineAgainOnceWhole();
    void listsStrayLinesAsPlainText();
    void listsEveryFileWithoutResults();
    void savesWhatTheTableShows();
    void savedCsvRunsNoFormula();
    void exportsWhatTheTableShows_data();
    void exportsWhatTheTableShows();
    void workbookSpeaksTheTeachersLanguage_data();
    void workbookSpeaksTheTeachersLanguage();
    void neverWritesTheWorkingFolder();
    void exportsPdf();
    void opensAnotherFolder();
    void keepsResultsWhileTheFolderIsAway();
    void showsTheTopAfterAFilterChange_data();
    void showsTheTopAfterAFilterChange();
    void tabLeavesTheTable_data();
    void tabLeavesTheTable();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void chartDescriptionFollowsTheFilters_data();
    void chartDescriptionFollowsTheFilters();
    void statusLineKeepsTheCountsWhole_data();
    void statusLineKeepsTheCountsWhole();
    void marksTestsThePupilStopped();
    void showsTheTestsRunningNow_data();
    void showsTheTestsRunningNow();
    void tasksFollowTheFilters_data();
    void tasksFollowTheFilters();
    void listsWhatOfTheProtocolIsNoTest();
    void countsPupilsAndTestsApart_data();
    void countsPupilsAndTestsApart();
    void chartCountsTheChosenAttempt_data();
    void chartCountsTheChosenAttempt();
    void remembersWhichAttemptCounts();
    void greysTheAttemptsThatDoNotCount();
    void greyStaysReadable_data();
    void greyStaysReadable();
    void exportsTheAttemptMarks();
    void attemptsSpeakTheTeachersLanguage_data();
    void attemptsSpeakTheTeachersLanguage();

private:
    QString countText(JournalWindow& w) { return w.findChild<QLabel*>(u"shownCount"_s)->text(); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The window remembers the teacher's choices in the user's settings: the tests' own, not the
// settings of whoever runs them.
void TestJournalWindow::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void TestJournalWindow::init() {
    QSettings(u"termiko"_s, u"termiko-journal"_s).clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(
        WriteLines(m_dir->filePath(u"PC1"_s),
                   {RussianLine(u"Петров П. (8)"_s, u"2024-3-1 9:5"_s, 22, 8), u"<b>bold?</b>"_s,
                    RussianLine(u"Сидоров С. (8)"_s, u"2024-3-2 9:5"_s, 30, 10)}));
    QVERIFY(WriteLines(m_dir->filePath(u"PC2"_s),
                       {RussianLine(u"Иванова А. (9)"_s, u"2024-3-1 9:7"_s, 3, 1)}));
}

void TestJournalWindow::countsAndFiltersByClass_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("count");
    QTest::newRow("all classes") << QString() << u"Shown: 3 pupil(s), 3 test(s) of 3"_s;
    QTest::newRow("class 8") << u"8"_s << u"Shown: 2 pupil(s), 2 test(s) of 3"_s;
    QTest::newRow("class 9") << u"9"_s << u"Shown: 1 pupil(s), 1 test(s) of 3"_s;
}

void TestJournalWindow::countsAndFiltersByClass() {
    JournalWindow w(m_dir->path());
    QTRY_COMPARE(w.model().rowCount(), 3);
    auto* classes = w.findChild<QComboBox*>(u"classFilter"_s);
    QFETCH(QString, className);
    classes->setCurrentIndex(classes->findData(className));
    QFETCH(QString, count);
    QTRY_COMPARE(countText(w), count);
}

void TestJournalWindow::followsTheFolder() {
    JournalWindow w(m_dir->path());
    w.show();
    QTRY_COMPARE(countText(w), u"Shown: 3 pupil(s), 3 test(s) of 3"_s);
    QVERIFY(AppendLines(m_dir->filePath(u"PC2"_s),
                        {RussianLine(u"Орлова О. (10)"_s, u"2024-3-2 10:0"_s, 15, 5)}));
    QTRY_COMPARE(countText(w), u"Shown: 4 pupil(s), 4 test(s) of 4"_s);
    // The new class can be chosen at once.
    QVERIFY(w.findChild<QComboBox*>(u"classFilter"_s)->findData(u"10"_s) > 0);
}

// A look during the program's write finds "оценка:1" of "оценка:10": the table marks it, and
// shows the grade of 10 by itself once the line is whole.
void TestJournalWindow::readsACutLineAgainOnceWhole() {
    const QByteArray line =
        Cp1251Lines({RussianLine(u"Орлова О. (10)"_s, u"2024-3-2 10:0"_s, 30, 10)});
    QVERIFY(WriteBytes(m_dir->filePath(u"PC2"_s), line.chopped(3), QIODevice::Append));
    JournalWindow w(m_dir->path());
    w.show();
    QTRY_COMPARE(w.model().rowCount(), 4);
    const QModelIndex grade = w.model().index(3, JournalModel::Grade);
    QCOMPARE(grade.data().toString(), u"1?"_s);
    QVERIFY(!grade.data(Qt::ToolTipRole).toString().isEmpty());

    QVERIFY(WriteBytes(m_dir->filePath(u"PC2"_s), line.right(3), QIODevice::Append));
    QTRY_COMPARE(w.model().index(3, JournalModel::Grade).data().toString(), u"10"_s);
    QCOMPARE(w.model().rowCount(), 4);
    QCOMPARE(countText(w), u"Shown: 4 pupil(s), 4 test(s) of 4"_s);
}

void TestJournalWindow::listsStrayLinesAsPlainText() {
    JournalWindow w(m_dir->path());
    QTRY_COMPARE(w.model().rowCount(), 3);
    auto* button = w.findChild<QPushButton*>(u"strayLines"_s);
    QVERIFY(button->isEnabled());
    QString computer, line, reason, text;
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto* table = dialog->findChild<QTableWidget*>(u"strayLines"_s);
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 1);
        computer = table->item(0, 0)->text();
        line = table->item(0, 1)->text();
        reason = table->item(0, 2)->text();
        text = table->item(0, 3)->text();
        dialog->close();
    });
    button->click();
    QCOMPARE(computer, u"PC1"_s);
    QCOMPARE(line, u"2"_s);
    QCOMPARE(reason, u"no grade at its end"_s);
    QCOMPARE(text, u"<b>bold?</b>"_s);
}

// The dialog a teacher opens when a computer's results are missing names every file of the folder
// that gave none, hidden ones too, with the reason.
void TestJournalWindow::listsEveryFileWithoutResults() {
    QVERIFY(WriteLines(m_dir->filePath(u".notes"_s), {u"buy chalk"_s}));
    QVERIFY(WriteBytes(m_dir->filePath(u"PC0"_s), {}));
    const bool link = TestFileSystem::CanMakeSymbolicLinks();
    if (link)
        QVERIFY(
            TestFileSystem::MakeSymbolicLink(m_dir->filePath(u"PC1"_s), m_dir->filePath(u"PC9"_s)));
    JournalWindow w(m_dir->path());
    QTRY_COMPARE(w.model().rowCount(), 3);
    QStringList listed;
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto* table = dialog->findChild<QTableWidget*>(u"skippedFiles"_s);
        QVERIFY(table);
        for (int row = 0; row < table->rowCount(); ++row)
            listed.append(table->item(row, 0)->text() + u": "_s + table->item(row, 1)->text());
        dialog->close();
    });
    w.findChild<QPushButton*>(u"strayLines"_s)->click();
    QStringList expected{u".notes: no results line"_s, u"PC0: empty"_s};
    if (link)
        expected << u"PC9: a link, not followed"_s;
    QCOMPARE(listed, expected);
    if (!link)
        QSKIP("the files without results are listed, but not a link among them: no symbolic link "
              "that shows as one can be made here (under Wine, or on Windows without developer "
              "mode)");
}

void TestJournalWindow::savesWhatTheTableShows() {
    JournalWindow w(m_dir->path());
    QTRY_COMPARE(w.model().rowCount(), 3);
    w.filter().setClassName(u"8"_s);
    w.filter().sort(JournalModel::Score, Qt::DescendingOrder);
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(u"journal.csv"_s);
    QVERIFY(w.saveCsv(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 4); // header, two rows, and the empty rest after the last CR LF
    QVERIFY(lines[1].startsWith(u"PC1,Сидоров С.,8,2024-03-02 09:05,30,10,"_s.toUtf8()));
    QVERIFY(lines[2].startsWith(u"PC1,Петров П.,8,2024-03-01 09:05,22,8,"_s.toUtf8()));
    // The status line confirms the save, with what was saved and where, the path as the system
    // writes it.
    QCOMPARE(w.statusBar()->currentMessage(),
             u"CSV saved: 2 results in %1"_s.arg(QDir::toNativeSeparators(path)));
}

// The CSV the window saves is written by the same rule as --csv: a name that a spreadsheet would
// run is text.
void TestJournalWindow::savedCsvRunsNoFormula() {
    QVERIFY(AppendLines(m_dir->filePath(u"PC2"_s), {RussianLine(u"=HYPERLINK(\"http://x\") (-1)"_s,
                                                                u"2024-3-3 9:0"_s, -2, 0)}));
    JournalWindow w(m_dir->path());
    QTRY_COMPARE(w.model().rowCount(), 4);
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(u"journal.csv"_s);
    QVERIFY(w.saveCsv(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(
        f.readAll().contains("PC2,\"'=HYPERLINK(\"\"http://x\"\")\",'-1,2024-03-03 09:00,-2,0,"));
}

void TestJournalWindow::exportsWhatTheTableShows_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("results");
    QTest::addColumn<QStringList>("rows"); // "sheet|pupil|grade" in the workbook's order
    QTest::newRow("everything") << QString() << QDate() << QString() << 3
                                << QStringList{u"8|Сидоров С.|10"_s, u"8|Кузнецов К.|absent"_s,
                                               u"8|Петров П.|8"_s, u"9|Иванова А.|1"_s};
    QTest::newRow("one class") << u"9"_s << QDate() << QString() << 1
                               << QStringList{u"9|Иванова А.|1"_s};
    QTest::newRow("one day: the others of the list absent")
        << QString() << QDate(2024, 3, 2) << QString() << 1
        << QStringList{u"8|Сидоров С.|10"_s, u"8|Кузнецов К.|absent"_s, u"8|Петров П.|absent"_s,
                       u"9|Иванова А.|absent"_s};
    QTest::newRow("a search: only the pupils it finds")
        << u"8"_s << QDate() << u"кузн"_s << 0 << QStringList{u"8|Кузнецов К.|absent"_s};
}

// The workbook holds what the table shows: the class, the day and the search narrow both the
// results and the class lists' pupils marked absent.
void TestJournalWindow::exportsWhatTheTableShows() {
    QVERIFY(WriteLines(m_dir->filePath(u"8.kl"_s),
                       {u"Сидоров С."_s, u"Кузнецов К."_s, u"Петров П."_s}));
    QVERIFY(WriteLines(m_dir->filePath(u"9.kl"_s), {u"Иванова А."_s}));
    JournalWindow w(m_dir->path());
    QTRY_COMPARE(w.model().rowCount(), 3);
    QFETCH(QString, className);
    QFETCH(QDate, date);
    QFETCH(QString, search);
    w.filter().setClassName(className);
    w.filter().setDate(date);
    w.filter().setPupilSearch(search);
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(u"journal.xlsx"_s);
    QVERIFY(w.saveXlsx(path));

    QStringList written;
    for (const XlsxReading::Sheet& sheet : XlsxReading::Read(path).sheets) {
        for (int row = 2; sheet.cells.contains(u"B%1"_s.arg(row)); ++row)
            written.append(sheet.name + u'|' + sheet.text(u"B%1"_s.arg(row)) + u'|' +
                           sheet.text(u"E%1"_s.arg(row)));
    }
    QFETCH(QStringList, rows);
    QCOMPARE(written, rows);
    QFETCH(int, results);
    QCOMPARE(
        w.statusBar()->currentMessage(),
        u"Spreadsheet saved: %1 results in %2"_s.arg(results).arg(QDir::toNativeSeparators(path)));
}

void TestJournalWindow::workbookSpeaksTheTeachersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << u"ru"_s;
    QTest::newRow("Belarusian") << u"be"_s;
}

// The header and the word for an absent pupil, and the status line, in the teacher's language.
void TestJournalWindow::workbookSpeaksTheTeachersLanguage() {
    QFETCH(QString, language);
    const JournalLanguage texts(language);
    QVERIFY(texts.loaded());
    QVERIFY(WriteLines(m_dir->filePath(u"9.kl"_s), {u"Кузнецов К."_s}));
    JournalWindow w(m_dir->path());
    QTRY_COMPARE(w.model().rowCount(), 3);
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(u"journal.xlsx"_s);
    QVERIFY(w.saveXlsx(path));
    const XlsxReading::Sheet sheet = XlsxReading::Read(path).sheets.value(0);
    QCOMPARE(sheet.name, u"9"_s);
    QCOMPARE(sheet.text(u"B2"_s), u"Кузнецов К."_s);
    for (const QString& ref :
         {u"A1"_s, u"B1"_s, u"C1"_s, u"D1"_s, u"E1"_s, u"F1"_s, u"G1"_s, u"E2"_s}) {
        const QString text = sheet.text(ref);
        QVERIFY2(!text.isEmpty() && ReadsIn(language, text), qPrintable(ref + u": "_s + text));
    }
    // The words before the path, which is the system's.
    const QString message = w.statusBar()->currentMessage();
    const qsizetype at = message.indexOf(QDir::toNativeSeparators(path));
    QVERIFY2(at > 0 && ReadsIn(language, message.left(at)), qPrintable(message));
}

void TestJournalWindow::neverWritesTheWorkingFolder() {
    JournalWindow w(m_dir->path());
    QTRY_COMPARE(w.model().rowCount(), 3);
    QVERIFY(!w.saveCsv(m_dir->filePath(u"journal.csv"_s)));
    QVERIFY(!w.savePdf(m_dir->filePath(u"journal.pdf"_s)));
    QVERIFY(!w.saveXlsx(m_dir->filePath(u"journal.xlsx"_s)));
    QVERIFY(w.statusBar()->currentMessage().isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList{u"PC1"_s, u"PC2"_s}));
}

void TestJournalWindow::exportsPdf() {
    JournalWindow w(m_dir->path());
    w.show();
    QTRY_COMPARE(w.model().rowCount(), 3);
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(u"journal.pdf"_s);
    QVERIFY(w.savePdf(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5) == "%PDF-");
}

void TestJournalWindow::opensAnotherFolder() {
    JournalWindow w(m_dir->path());
    QTRY_COMPARE(countText(w), u"Shown: 3 pupil(s), 3 test(s) of 3"_s);
    QTemporaryDir other;
    QVERIFY(WriteLines(other.filePath(u"PC9"_s),
                       {RussianLine(u"Орлова О. (10)"_s, u"2024-3-2 10:0"_s, 15, 5)}));
    w.openFolder(other.path());
    QTRY_COMPARE(countText(w), u"Shown: 1 pupil(s), 1 test(s) of 1"_s);
    QCOMPARE(w.model().record(0).computer, u"PC9"_s);
    // The first folder is no longer followed.
    QVERIFY(AppendLines(m_dir->filePath(u"PC2"_s),
                        {RussianLine(u"Ли Л. (8)"_s, u"2024-3-2 10:0"_s, 15, 5)}));
    QVERIFY(AppendLines(other.filePath(u"PC9"_s),
                        {RussianLine(u"Ан А. (10)"_s, u"2024-3-2 10:1"_s, 15, 5)}));
    QTRY_COMPARE(countText(w), u"Shown: 2 pupil(s), 2 test(s) of 2"_s);
}

void TestJournalWindow::keepsResultsWhileTheFolderIsAway() {
    JournalWindow w(m_dir->path());
    QTRY_COMPARE(countText(w), u"Shown: 3 pupil(s), 3 test(s) of 3"_s);
    auto* state = w.findChild<ElidedLabel*>(u"folderState"_s);
    const QString away = m_dir->path() + u"-away"_s;
    QVERIFY(QDir().rename(m_dir->path(), away));
    QTRY_VERIFY(state->fullText().startsWith(u"The folder"_s));
    QCOMPARE(countText(w), u"Shown: 3 pupil(s), 3 test(s) of 3"_s);
    QVERIFY(QDir().rename(away, m_dir->path()));
    QTRY_VERIFY(state->fullText().startsWith(u"Computers: 2"_s));
}

void TestJournalWindow::showsTheTopAfterAFilterChange_data() {
    QTest::addColumn<QString>("filter");
    QTest::newRow("class chosen") << u"class"_s;
    QTest::newRow("date chosen") << u"date"_s;
    QTest::newRow("name typed") << u"search"_s;
}

// Sorted, scrolled to the end and then filtered, the table shows its first row whole at the top.
void TestJournalWindow::showsTheTopAfterAFilterChange() {
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines.append(RussianLine(u"Ученик %1 (%2)"_s.arg(i).arg(8 + i % 2),
                                 u"2024-3-%1 9:%2"_s.arg(1 + i % 2).arg(i % 60), i % 31, i % 11));
    QVERIFY(WriteLines(m_dir->filePath(u"PC3"_s), lines));
    JournalWindow w(m_dir->path());
    w.resize(800, 500);
    w.show();
    QTRY_COMPARE(w.model().rowCount(), 303);
    auto* table = w.findChild<QTableView*>(u"results"_s);
    table->sortByColumn(JournalModel::Score, Qt::DescendingOrder);
    table->scrollToBottom();
    QTRY_VERIFY(table->verticalScrollBar()->value() > 0);

    QFETCH(QString, filter);
    if (filter == u"class"_s) {
        auto* classes = w.findChild<QComboBox*>(u"classFilter"_s);
        classes->setCurrentIndex(classes->findData(u"8"_s));
    } else if (filter == u"date"_s) {
        auto* dates = w.findChild<QComboBox*>(u"dateFilter"_s);
        dates->setCurrentIndex(dates->findData(QDate(2024, 3, 1)));
    } else {
        QTest::keyClicks(w.findChild<QLineEdit*>(u"pupilSearch"_s), u"1"_s);
    }
    QTRY_VERIFY(countText(w) != u"Shown: 303 pupil(s), 303 test(s) of 303"_s);
    // Still more rows than fit, so the table could have stayed where it was.
    QVERIFY(table->verticalScrollBar()->maximum() > 0);
    QCOMPARE(table->verticalScrollBar()->value(), 0);
    QCOMPARE(table->rowViewportPosition(0), 0);
}

void TestJournalWindow::tabLeavesTheTable_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<QString>("landsOn");
    // The chart and the tasks are two pages of one tab bar, the next stop after the table.
    QTest::newRow("Tab to the chart's tab") << int(Qt::Key_Tab) << true << u"qt_tabwidget_tabbar"_s;
    QTest::newRow("Shift+Tab to the search") << int(Qt::Key_Backtab) << true << u"pupilSearch"_s;
    QTest::newRow("down arrow") << int(Qt::Key_Down) << false << u"results"_s;
}

// Tab and Shift+Tab go from the table to the other controls, the chart among them, so that a
// screen reader user comes to it; the arrows move within the table.
void TestJournalWindow::tabLeavesTheTable() {
    JournalWindow w(m_dir->path());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_COMPARE(w.model().rowCount(), 3);
    auto* table = w.findChild<QTableView*>(u"results"_s);
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(table->model()->index(0, 0));
    QTRY_VERIFY(table->hasFocus());
    QFETCH(int, key);
    QTest::keyClick(table, Qt::Key(key));
    QFETCH(bool, leaves);
    QCOMPARE(table->hasFocus(), !leaves);
    QTEST(QApplication::focusWidget()->objectName(), "landsOn");
    if (!leaves)
        QCOMPARE(table->currentIndex().row(), 1);
}

namespace {

// What a screen reader calls a control: the labels tied to it, or else its own name.
QString Called(QAccessibleInterface* control) {
    QStringList labels;
    for (const auto& [label, relation] : control->relations(QAccessible::Label))
        labels.append(label->text(QAccessible::Name));
    return labels.isEmpty() ? control->text(QAccessible::Name) : labels.join(u' ');
}

// The controls Tab reaches in a window, each once, in the order the teacher meets them. A dialog's
// controls share the focus chain of the window under it; only the window's own are its stops.
QList<QWidget*> TabStops(QWidget* window) {
    const auto isStop = [window](QWidget* w) {
        return w && w->window() == window && w->isVisible() && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus);
    };
    QWidget* first = window->nextInFocusChain();
    while (first != window && !isStop(first))
        first = first->nextInFocusChain();
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> stops;
    for (QWidget* focus = QApplication::focusWidget(); isStop(focus) && !stops.contains(focus);
         focus = QApplication::focusWidget()) {
        stops.append(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return stops;
}

// Every control Tab reaches has a name and is read in the journal's language, its description
// too; one that shows a chosen value is called by more than the value (a combo box named only
// "All classes" says nothing of what it chooses).
void VerifyEveryControlIsNamed(QWidget* window, const QString& language) {
    const QList<QWidget*> stops = TabStops(window);
    QVERIFY(stops.size() > 1);
    for (QWidget* widget : stops) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(control);
        const QString called = Called(control);
        const QByteArray what = widget->metaObject()->className() + QByteArray(" ") +
                                widget->objectName().toUtf8() + ": " + called.toUtf8();
        QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(), what);
        QVERIFY2(!called.trimmed().isEmpty(), what);
        if (control->role() == QAccessible::ComboBox ||
            control->role() == QAccessible::EditableText)
            QVERIFY2(called != control->text(QAccessible::Value), what);
        QVERIFY2(ReadsIn(language, called), what);
        QVERIFY2(ReadsIn(language, control->text(QAccessible::Description)), what);
    }
}

} // namespace

void TestJournalWindow::everyControlIsNamed_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("inTheDialog");
    for (const char* language : {"ru", "be"}) {
        QTest::addRow("%s window", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s stray lines dialog", language) << QString::fromLatin1(language) << true;
    }
}

void TestJournalWindow::everyControlIsNamed() {
    QFETCH(QString, language);
    const JournalLanguage texts(language);
    QVERIFY(texts.loaded());
    JournalWindow w(m_dir->path());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_COMPARE(w.model().rowCount(), 3);
    QFETCH(bool, inTheDialog);
    if (!inTheDialog) {
        VerifyEveryControlIsNamed(&w, language);
        if (QTest::currentTestFailed())
            return;
        // The chart is a chart to the reader, named by its title, and Tab comes to it.
        auto* chartWidget = w.findChild<QWidget*>(u"gradeChart"_s);
        QVERIFY(TabStops(&w).contains(chartWidget));
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(chartWidget);
        QCOMPARE(chart->role(), QAccessible::Chart);
        QCOMPARE(chart->text(QAccessible::Name),
                 language == u"ru"_s ? u"Оценки по классам"_s : u"Адзнакі па класах"_s);
        return;
    }
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        dialog->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        VerifyEveryControlIsNamed(dialog, language);
        dialog->close();
        checked = true;
    });
    w.findChild<QPushButton*>(u"strayLines"_s)->click();
    QVERIFY(checked);
}

namespace {
QString Mean(double grade) {
    return QLocale().toString(grade, 'f', 1);
}
} // namespace

void TestJournalWindow::chartDescriptionFollowsTheFilters_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("description");
    const QString eighth = u"8 — tests: 2, mean grade: %1. Grade 8: 1 test(s). "
                           u"Grade 10: 1 test(s)."_s.arg(Mean(9));
    const QString ninth = u"9 — tests: 1, mean grade: %1. Grade 1: 1 test(s)."_s.arg(Mean(1));
    QTest::newRow("all classes") << QString() << QString() << eighth + u' ' + ninth;
    QTest::newRow("class 8") << u"8"_s << QString() << eighth;
    QTest::newRow("class 9") << u"9"_s << QString() << ninth;
    QTest::newRow("one pupil of class 8")
        << QString() << u"Сидоров"_s
        << u"8 — tests: 1, mean grade: %1. Grade 10: 1 test(s)."_s.arg(Mean(10));
    QTest::newRow("no one") << QString() << u"Никто"_s << u"No tests are shown."_s;
}

// The chart's description is made from the bars it draws: chosen a class or a name, the reader
// hears the same counts the chart shows.
void TestJournalWindow::chartDescriptionFollowsTheFilters() {
    JournalWindow w(m_dir->path());
    QTRY_COMPARE(w.model().rowCount(), 3);
    QAccessibleInterface* chart =
        QAccessible::queryAccessibleInterface(w.findChild<QWidget*>(u"gradeChart"_s));
    QVERIFY(chart);
    auto* classes = w.findChild<QComboBox*>(u"classFilter"_s);
    QFETCH(QString, className);
    classes->setCurrentIndex(classes->findData(className));
    QFETCH(QString, search);
    w.findChild<QLineEdit*>(u"pupilSearch"_s)->setText(search);
    QFETCH(QString, description);
    QTRY_COMPARE(chart->text(QAccessible::Description), description);
}

// A day on which the chosen class wrote no test is not offered: picking it would show an empty
// table. A span of days from the first box to the second is shown whole.
void TestJournalWindow::theDaysOfferedAreTheChosenClasss() {
    QVERIFY(WriteLines(m_dir->filePath(u"PC7"_s),
                       {RussianLine(u"Ученик А (8)"_s, u"2024-3-1 9:5"_s, 22, 8),
                        RussianLine(u"Ученик Б (9)"_s, u"2024-3-3 9:5"_s, 22, 8),
                        RussianLine(u"Ученик В (8)"_s, u"2024-3-4 9:5"_s, 22, 8)}));
    JournalWindow w(m_dir->path());
    w.show();
    QTRY_COMPARE(w.model().rowCount(), 6);
    auto* classes = w.findChild<QComboBox*>(u"classFilter"_s);
    auto* from = w.findChild<QComboBox*>(u"dateFilter"_s);
    auto* to = w.findChild<QComboBox*>(u"dateTo"_s);
    classes->setCurrentIndex(classes->findData(u"8"_s));
    QVERIFY(from->findData(QDate(2024, 3, 1)) > 0);
    QVERIFY(from->findData(QDate(2024, 3, 4)) > 0);
    QCOMPARE(from->findData(QDate(2024, 3, 3)), -1); // only class 9 wrote on that day
    QVERIFY(!to->isEnabled());
    from->setCurrentIndex(from->findData(QDate(2024, 3, 1)));
    QVERIFY(to->isEnabled());
    QCOMPARE(w.shownRecords().size(), 2);
    to->setCurrentIndex(to->findData(QDate(2024, 3, 4)));
    QCOMPARE(w.shownRecords().size(), 4);
    // A date box shows a whole date.
    const QString shown = from->currentText();
    QVERIFY(from->width() >= from->fontMetrics().horizontalAdvance(shown));
}

void TestJournalWindow::theMenuOpensFromTheKeyboard_data() {
    QTest::addColumn<bool>("f10");
    QTest::newRow("F10") << true;
    QTest::newRow("Alt pressed and released alone") << false;
}

// The menu opens from the keyboard whatever the layout: F10, or Alt alone.
void TestJournalWindow::theMenuOpensFromTheKeyboard() {
    QFETCH(bool, f10);
    QTemporaryDir folder;
    JournalWindow window(folder.path());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QVERIFY(!window.menuBar()->activeAction());
    if (f10) {
        QTest::keyClick(focus, Qt::Key_F10);
    } else {
        QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(focus, Qt::Key_Alt);
    }
    QTRY_VERIFY(window.menuBar()->activeAction());
}

void TestJournalWindow::qtsOwnDialogsSpeakTheTeachersLanguage_data() {
    QTest::addColumn<QLocale::Language>("system");
    QTest::newRow("a Russian system") << QLocale::Russian;
    QTest::newRow("a Belarusian system: Qt has no Belarusian, Russian it is")
        << QLocale::Belarusian;
}

// The print, file and folder dialogs and their buttons are Qt's own: they speak Russian to a
// teacher on a Russian or a Belarusian system, not English.
void TestJournalWindow::qtsOwnDialogsSpeakTheTeachersLanguage() {
    QFETCH(QLocale::Language, system);
    Translations::install(*QCoreApplication::instance(), QLocale(system));
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QCOMPARE(cancel, QStringLiteral("Отмена"));
}

void TestJournalWindow::statusLineKeepsTheCountsWhole_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("1920") << 1920;
    QTest::newRow("1366") << 1366;
    QTest::newRow("1024") << 1024;
}

// A folder deep in a network share has a long path; it gives way in the middle, and the counts
// and the stray lines' button stay whole beside it.
void TestJournalWindow::statusLineKeepsTheCountsWhole() {
    QFETCH(int, width);
    const QString deep = m_dir->filePath(QString(120, u'п') + u"/"_s + QString(60, u'q'));
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(WriteLines(deep + u"/PC1"_s,
                       {RussianLine(u"Петров П. (8)"_s, u"2024-3-1 9:5"_s, 22, 8), u"stray"_s}));
    JournalWindow w(deep);
    w.resize(width, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* state = w.findChild<ElidedLabel*>(u"folderState"_s);
    QTRY_VERIFY(state->fullText().startsWith(u"Computers: 1"_s));
    QTRY_VERIFY(w.findChild<QPushButton*>(u"strayLines"_s)->isEnabled());
    for (QWidget* whole : {static_cast<QWidget*>(w.findChild<QLabel*>(u"shownCount"_s)),
                           static_cast<QWidget*>(w.findChild<QPushButton*>(u"strayLines"_s))}) {
        QTRY_VERIFY2(whole->width() >= whole->sizeHint().width(),
                     qPrintable(u"%1: %2 of %3"_s.arg(whole->objectName())
                                    .arg(whole->width())
                                    .arg(whole->sizeHint().width())));
    }
    QVERIFY(state->fullText().endsWith(deep));
    // The path does not push the window wider than the teacher's screen, where its end is cut.
    QCOMPARE(w.width(), width);
    QVERIFY(state->geometry().right() <= w.statusBar()->width());
    // What the label shows fits it, from its first word on: never a path cut at both ends.
    QVERIFY(state->text().startsWith(u"Computers: 1"_s));
    QVERIFY2(state->fontMetrics().horizontalAdvance(state->text()) <= state->contentsRect().width(),
             qPrintable(state->text()));
    if (state->text() != state->fullText()) {
        QVERIFY(state->text().contains(u'…'));
        QCOMPARE(state->toolTip(), state->fullText());
    }
}

namespace {

QComboBox* CountedChoice(JournalWindow& w) {
    return w.findChild<QComboBox*>(u"countedAttempt"_s);
}

void Choose(QComboBox* box, CountedAttempt counted) {
    box->setCurrentIndex(box->findData(int(counted)));
}

} // namespace

void TestJournalWindow::countsPupilsAndTestsApart_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("count");
    QTest::newRow("all: Петров of class 8 and of class 9 are two pupils")
        << QString() << QDate() << u"Shown: 3 pupil(s), 6 test(s) of 6"_s;
    QTest::newRow("class 8: four tests of one pupil over two days")
        << u"8"_s << QDate() << u"Shown: 2 pupil(s), 5 test(s) of 6"_s;
    QTest::newRow("class 8 on 1 March")
        << u"8"_s << QDate(2024, 3, 1) << u"Shown: 2 pupil(s), 4 test(s) of 6"_s;
    QTest::newRow("class 9") << u"9"_s << QDate() << u"Shown: 1 pupil(s), 1 test(s) of 6"_s;
}

// A retake is another test but not another pupil: the status line counts both apart.
void TestJournalWindow::countsPupilsAndTestsApart() {
    QTemporaryDir lesson;
    QVERIFY(WriteResults(lesson.path(), RetakeLesson()));
    JournalWindow w(lesson.path());
    QTRY_COMPARE(w.model().rowCount(), 6);
    QFETCH(QString, className);
    QFETCH(QDate, date);
    auto* classes = w.findChild<QComboBox*>(u"classFilter"_s);
    classes->setCurrentIndex(classes->findData(className));
    auto* dates = w.findChild<QComboBox*>(u"dateFilter"_s);
    dates->setCurrentIndex(date.isValid() ? dates->findData(date) : 0);
    QFETCH(QString, count);
    QTRY_COMPARE(countText(w), count);
    // Which attempt counts changes the chart, not how many tests the table shows.
    Choose(CountedChoice(w), CountedAttempt::Last);
    QTRY_COMPARE(countText(w), count);
}

void TestJournalWindow::chartCountsTheChosenAttempt_data() {
    QTest::addColumn<CountedAttempt>("counted");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("thirdAttempt");
    // Петров's best of 1 March is a 9, his last an 8; his four-second run's 2 counts neither way.
    QTest::newRow("the best") << CountedAttempt::Best
                              << u"8 — tests: 3, mean grade: %1. Grade 4: 1 test(s). Grade 9: 1 "
                                 u"test(s). Grade 10: 1 test(s)."_s.arg(Mean(23.0 / 3))
                              << u"3 of 3, not counted"_s;
    QTest::newRow("the last") << CountedAttempt::Last
                              << u"8 — tests: 3, mean grade: %1. Grade 4: 1 test(s). Grade 8: 1 "
                                 u"test(s). Grade 10: 1 test(s)."_s.arg(Mean(22.0 / 3))
                              << u"3 of 3"_s;
}

// The chart and the mean take one attempt of a pupil's day, the one the teacher chose, while the
// table keeps every attempt and marks the others.
void TestJournalWindow::chartCountsTheChosenAttempt() {
    QTemporaryDir lesson;
    QVERIFY(WriteResults(lesson.path(), RetakeLesson()));
    JournalWindow w(lesson.path());
    QTRY_COMPARE(w.model().rowCount(), 6);
    w.filter().setClassName(u"8"_s);
    QFETCH(CountedAttempt, counted);
    // From the other choice, so that choosing is what changes the chart.
    Choose(CountedChoice(w),
           counted == CountedAttempt::Best ? CountedAttempt::Last : CountedAttempt::Best);
    Choose(CountedChoice(w), counted);
    QCOMPARE(w.model().countedAttempt(), counted);
    QAccessibleInterface* chart =
        QAccessible::queryAccessibleInterface(w.findChild<QWidget*>(u"gradeChart"_s));
    QFETCH(QString, description);
    QTRY_COMPARE(chart->text(QAccessible::Description), description);
    QCOMPARE(w.shownRecords().size(), 5);
    int third = -1;
    for (int row = 0; row < w.model().rowCount(); ++row) {
        if (w.model().record(row).when == At(1, 10, 0))
            third = row;
    }
    QTEST(w.model().index(third, JournalModel::Attempt).data().toString(), "thirdAttempt");
}

// The choice is the teacher's until changed: the next window opens with it.
void TestJournalWindow::remembersWhichAttemptCounts() {
    {
        JournalWindow w(m_dir->path());
        QCOMPARE(CountedChoice(w)->currentData().toInt(), int(CountedAttempt::Best));
        Choose(CountedChoice(w), CountedAttempt::Last);
    }
    JournalWindow again(m_dir->path());
    QCOMPARE(CountedChoice(again)->currentData().toInt(), int(CountedAttempt::Last));
    QCOMPARE(again.model().countedAttempt(), CountedAttempt::Last);
}

namespace {

// What the table's delegate makes of a cell before drawing it.
class DelegateProbe : public AttemptRowDelegate {
public:
    QStyleOptionViewItem option(QWidget* view, const QModelIndex& index) const {
        QStyleOptionViewItem o;
        o.initFrom(view);
        initStyleOption(&o, index);
        return o;
    }
};

} // namespace

// The rows that do not count are drawn in grey, in every column, selected or not, and still
// readable; the others as the theme draws them.
void TestJournalWindow::greysTheAttemptsThatDoNotCount() {
    QTemporaryDir lesson;
    QVERIFY(WriteResults(lesson.path(), RetakeLesson()));
    JournalWindow w(lesson.path());
    QTRY_COMPARE(w.model().rowCount(), 6);
    auto* table = w.findChild<QTableView*>(u"results"_s);
    QVERIFY(qobject_cast<AttemptRowDelegate*>(table->itemDelegate()));
    const QPalette theme = table->palette();
    const DelegateProbe probe;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const bool counted = table->model()->index(row, 0).data(JournalModel::CountedRole).toBool();
        for (int column = 0; column < JournalModel::ColumnCount; ++column) {
            const QPalette p = probe.option(table, table->model()->index(row, column)).palette;
            const QColor text = p.color(QPalette::Text);
            const QColor selected = p.color(QPalette::HighlightedText);
            QCOMPARE(text == theme.color(QPalette::Text), counted);
            if (counted)
                continue;
            QVERIFY(ReadableGrey::contrast(text, p.color(QPalette::Base)) >= 4.5);
            if (ReadableGrey::contrast(theme.color(QPalette::HighlightedText),
                                       theme.color(QPalette::Highlight)) > 4.5)
                QVERIFY(selected != theme.color(QPalette::HighlightedText));
            QVERIFY(ReadableGrey::contrast(selected, p.color(QPalette::Highlight)) >=
                    qMin(4.5, ReadableGrey::contrast(theme.color(QPalette::HighlightedText),
                                                     theme.color(QPalette::Highlight))));
        }
    }
}

void TestJournalWindow::greyStaysReadable_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("greyed");
    QTest::newRow("black on white") << QColor(Qt::white) << QColor(Qt::black) << true;
    QTest::newRow("a dark theme") << QColor(0x1e, 0x1e, 0x1e) << QColor(0xee, 0xee, 0xee) << true;
    QTest::newRow("white on a blue selection")
        << QColor(0x1d, 0x4e, 0x89) << QColor(Qt::white) << true;
    QTest::newRow("grey on white already at the limit")
        << QColor(Qt::white) << QColor(0x77, 0x77, 0x77) << false;
    QTest::newRow("a faint theme is left as it is")
        << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white) << false;
}

// Grey, yet at a contrast of 4.5 to 1 with its background; text that has no more to give is
// left as it is rather than made fainter.
void TestJournalWindow::greyStaysReadable() {
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    const QColor grey = ReadableGrey::on(background, text);
    QFETCH(bool, greyed);
    QCOMPARE(grey != text, greyed);
    const double before = ReadableGrey::contrast(text, background);
    const double after = ReadableGrey::contrast(grey, background);
    if (greyed) {
        QVERIFY2(after >= 4.5, qPrintable(QString::number(after)));
        // As grey as that allows: one step nearer the background would be too faint.
        QVERIFY2(after < 4.7, qPrintable(QString::number(after)));
    } else {
        QCOMPARE(after, before);
    }
}

// The workbook carries the attempt column as the table shows it; the CSV keeps its columns for
// the scripts that read it.
void TestJournalWindow::exportsTheAttemptMarks() {
    QTemporaryDir lesson;
    QVERIFY(WriteResults(lesson.path(), RetakeLesson()));
    JournalWindow w(lesson.path());
    QTRY_COMPARE(w.model().rowCount(), 6);
    Choose(CountedChoice(w), CountedAttempt::Last);
    w.filter().setClassName(u"8"_s);
    w.filter().sort(JournalModel::DateTime);
    QTemporaryDir elsewhere;
    const QString xlsx = elsewhere.filePath(u"journal.xlsx"_s);
    QVERIFY(w.saveXlsx(xlsx));
    const XlsxReading::Sheet sheet = XlsxReading::Read(xlsx).sheets.value(0);
    QCOMPARE(sheet.text(u"G1"_s), u"Attempt"_s);
    QStringList written;
    for (int row = 2; sheet.cells.contains(u"B%1"_s.arg(row)); ++row)
        written.append(sheet.text(u"E%1"_s.arg(row)) + u'|' + sheet.text(u"G%1"_s.arg(row)));
    QCOMPARE(written, (QStringList{u"2|1 of 3, not counted"_s, u"10|"_s, u"9|2 of 3, not counted"_s,
                                   u"8|3 of 3"_s, u"4|"_s}));

    const QString csv = elsewhere.filePath(u"journal.csv"_s);
    QVERIFY(w.saveCsv(csv));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readLine(), QByteArray("computer,pupil,class,date,score,grade,seconds\r\n"));
    QCOMPARE(f.readAll().count('\n'), 5);
}

void TestJournalWindow::attemptsSpeakTheTeachersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("notCounted");
    QTest::newRow("Russian") << u"ru"_s << u"Показано: 3 ученика, 6 тестов из 6"_s
                             << u"3 из 3, не засчитана"_s;
    QTest::newRow("Belarusian") << u"be"_s << u"Паказана: 3 вучні, 6 тэстаў з 6"_s
                                << u"3 з 3, не залічана"_s;
}

// The count, the attempt column, its tooltips and the choice in the teacher's language, the
// counts in the language's own forms.
void TestJournalWindow::attemptsSpeakTheTeachersLanguage() {
    QFETCH(QString, language);
    const JournalLanguage texts(language);
    QVERIFY(texts.loaded());
    QTemporaryDir lesson;
    QVERIFY(WriteResults(lesson.path(), RetakeLesson()));
    JournalWindow w(lesson.path());
    QTRY_COMPARE(w.model().rowCount(), 6);
    QFETCH(QString, count);
    QTRY_COMPARE(countText(w), count);
    int third = -1;
    for (int row = 0; row < w.model().rowCount(); ++row) {
        if (w.model().record(row).when == At(1, 10, 0))
            third = row;
    }
    const QModelIndex cell = w.model().index(third, JournalModel::Attempt);
    QTEST(cell.data().toString(), "notCounted");
    QStringList said{
        cell.data(Qt::ToolTipRole).toString(),
        w.model().headerData(JournalModel::Attempt, Qt::Horizontal, Qt::DisplayRole).toString()};
    for (int item = 0; item < CountedChoice(w)->count(); ++item)
        said.append(CountedChoice(w)->itemText(item));
    for (const QString& text : said)
        QVERIFY2(!text.isEmpty() && ReadsIn(language, text), qPrintable(text));
}

namespace {

// A test's results line and its protocol block, as the program writes both for one pupil.
struct PlayedTest {
    FixtureBlock block;
    QString line() const {
        return RussianLine(block.pupil, block.dateTime, block.score(), block.grade, block.seconds);
    }
};

PlayedTest Played(const QString& pupil, const QString& when, QList<FixtureTask> tasks,
                  bool stopped = false) {
    PlayedTest t;
    t.block.pupil = pupil;
    t.block.dateTime = when;
    t.block.tasks = std::move(tasks);
    t.block.stopped = stopped;
    return t;
}

} // namespace

// A test the pupil stopped is marked in the table from its protocol block, which is written only
// when the pupil leaves the results: the row already shown gains the mark in its place.
void TestJournalWindow::marksTestsThePupilStopped() {
    QTemporaryDir lesson;
    const PlayedTest whole =
        Played(u"Петров П. (8)"_s, u"2024-3-1 9:5"_s, {{TaskKind::HeatingOrCooling, 1, 1}});
    const PlayedTest stopped =
        Played(u"Иванова А. (8)"_s, u"2024-3-1 9:7"_s, {{TaskKind::EnergyChangeSign, 0, 2}}, true);
    QVERIFY(WriteLines(lesson.filePath(u"PC1"_s), {whole.line(), stopped.line()}));
    QVERIFY(WriteLines(lesson.filePath(u"Protokol"_s), whole.block.lines()));
    JournalWindow w(lesson.path());
    w.filter().sort(JournalModel::DateTime);
    QTRY_COMPARE(w.model().rowCount(), 2);
    QTRY_COMPARE(w.taskAnalysis().figures().value(0).answers, 1);
    QVERIFY(!w.model().record(0).interrupted && !w.model().record(1).interrupted);
    const QModelIndex stoppedRow = w.filter().index(1, JournalModel::Attempt);
    QCOMPARE(stoppedRow.data().toString(), QString());

    QSignalSpy reset(&w.model(), &QAbstractItemModel::modelReset);
    QVERIFY(AppendLines(lesson.filePath(u"Protokol"_s), stopped.block.lines()));
    QTRY_VERIFY(w.model().record(1).interrupted);
    QVERIFY(!w.model().record(0).interrupted);
    QCOMPARE(w.filter().index(1, JournalModel::Attempt).data().toString(), u"interrupted"_s);
    QCOMPARE(reset.size(), 0);
}

void TestJournalWindow::showsTheTestsRunningNow_data() {
    QTest::addColumn<QString>("language"); // empty: the journal's own English
    QTest::addColumn<QString>("shown");
    QTest::newRow("English") << QString()
                             << u"Tests running now: КАБ-2: Ковалёва Ё. (7б), task 2 of 4, "
                                u"7 point(s), 5:30 left"_s;
    QTest::newRow("Russian") << u"ru"_s
                             << u"Сейчас идут тесты: КАБ-2: Ковалёва Ё. (7б), задание 2 из 4, "
                                u"7 баллов, осталось 5:30"_s;
    QTest::newRow("Belarusian") << u"be"_s
                                << u"Зараз ідуць тэсты: КАБ-2: Ковалёва Ё. (7б), заданне 2 з 4, "
                                   u"7 балаў, засталося 5:30"_s;
}

// A line above the table names the tests running now while there are any, in the teacher's
// language, and follows them as their checkpoints come, change and go.
void TestJournalWindow::showsTheTestsRunningNow() {
    QFETCH(QString, language);
    std::optional<JournalLanguage> texts;
    if (!language.isEmpty()) {
        texts.emplace(language);
        QVERIFY(texts->loaded());
    }
    JournalWindow w(m_dir->path());
    w.show();
    auto* running = w.findChild<QLabel*>(u"runningTests"_s);
    QVERIFY(running);
    QSignalSpy shown(&w, &JournalWindow::scanShown);
    QTRY_VERIFY(!shown.isEmpty());
    QVERIFY(!running->isVisible());

    FixtureCheckpoint checkpoint;
    checkpoint.pupil = u"Ковалёва Ё. (7б)"_s;
    checkpoint.timeLeft = 330;
    QVERIFY(checkpoint.writeFor(m_dir->path(), u"КАБ-2"_s));
    QTRY_VERIFY(running->isVisible());
    QTEST(running->text(), "shown");
    QCOMPARE(running->textFormat(), Qt::PlainText);
    const QString name = running->accessibleName();
    QVERIFY(!name.isEmpty());
    if (!language.isEmpty())
        QVERIFY2(ReadsIn(language, name) && ReadsIn(language, running->text()), qPrintable(name));

    checkpoint.timeLeft = 320;
    QVERIFY(checkpoint.writeFor(m_dir->path(), u"КАБ-2"_s));
    QTRY_VERIFY(running->text().contains(u"5:20"_s));
    QVERIFY(QFile::remove(m_dir->filePath(u"КАБ-2"_s + kRunSuffix)));
    QTRY_VERIFY(!running->isVisible());
    // The results stay as they were.
    QCOMPARE(w.model().rowCount(), 3);
}

void TestJournalWindow::tasksFollowTheFilters_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<int>>("heating"); // pupils, answers, full, partly, none
    QTest::newRow("everything") << QString() << QDate() << QString() << QList{3, 4, 2, 0, 2};
    QTest::newRow("class 9") << u"9"_s << QDate() << QString() << QList{1, 1, 0, 0, 1};
    QTest::newRow("class 8 on 2 March")
        << u"8"_s << QDate(2024, 3, 2) << QString() << QList{1, 1, 1, 0, 0};
    QTest::newRow("a pupil searched, ё as е")
        << QString() << QDate() << u"петров"_s << QList{1, 2, 1, 0, 1};
}

// The tasks' page counts the tests the table shows: the class, the days and the search narrow it.
void TestJournalWindow::tasksFollowTheFilters() {
    QTemporaryDir lesson;
    const QList<PlayedTest> tests{
        Played(u"Пётров П. (8)"_s, u"2024-3-1 9:5"_s,
               {{TaskKind::HeatingOrCooling, 0, 1}, {TaskKind::EnergyChangeSign, 2, 2}}),
        Played(u"Пётров П. (8)"_s, u"2024-3-2 9:5"_s, {{TaskKind::HeatingOrCooling, 1, 1}}),
        Played(u"Сидоров С. (8)"_s, u"2024-3-1 9:6"_s, {{TaskKind::HeatingOrCooling, 1, 1}}),
        Played(u"Иванова А. (9)"_s, u"2024-3-1 9:7"_s, {{TaskKind::HeatingOrCooling, 0, 1}}),
    };
    QStringList lines, blocks;
    for (const PlayedTest& t : tests) {
        lines << t.line();
        blocks << t.block.lines();
    }
    QVERIFY(WriteLines(lesson.filePath(u"PC1"_s), lines));
    QVERIFY(WriteLines(lesson.filePath(u"Protokol"_s), blocks));
    JournalWindow w(lesson.path());
    QTRY_COMPARE(w.model().rowCount(), 4);
    QTRY_VERIFY(!w.taskAnalysis().figures().isEmpty());
    QFETCH(QString, className);
    QFETCH(QDate, date);
    QFETCH(QString, search);
    w.filter().setClassName(className);
    w.filter().setDate(date);
    w.filter().setPupilSearch(search);
    QFETCH(QList<int>, heating);
    QTRY_COMPARE(w.taskAnalysis().figures().value(0).kind, TaskKind::HeatingOrCooling);
    QTRY_COMPARE((QList<int>{w.taskAnalysis().figures().value(0).pupils,
                             w.taskAnalysis().figures().value(0).answers,
                             w.taskAnalysis().figures().value(0).full,
                             w.taskAnalysis().figures().value(0).partly,
                             w.taskAnalysis().figures().value(0).none}),
                 heating);
    // The page names its columns and rows for the teacher, a reader included.
    auto* table = w.findChild<QTableView*>(u"taskAnalysis"_s);
    QVERIFY(table && !table->accessibleName().isEmpty());
    QCOMPARE(table->model()->index(0, TaskAnalysisModel::Task).data().toString(),
             TaskKinds::name(TaskKind::HeatingOrCooling));
    QVERIFY(table->model()
                ->index(0, 0)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(QString::number(heating[1])));
}

// Text in the protocol that is no test's block is listed with its line and reason, never read
// as a test and never shown as markup.
void TestJournalWindow::listsWhatOfTheProtocolIsNoTest() {
    QTemporaryDir lesson;
    const PlayedTest whole =
        Played(u"Петров П. (8)"_s, u"2024-3-1 9:5"_s, {{TaskKind::HeatingOrCooling, 1, 1}});
    QStringList cut =
        Played(u"Ан А. (8)"_s, u"2024-3-1 9:9"_s, {{TaskKind::HeatingOrCooling, 1, 1}})
            .block.lines();
    cut = cut.mid(0, cut.size() - 3);
    QVERIFY(WriteLines(lesson.filePath(u"PC1"_s), {whole.line()}));
    QVERIFY(WriteLines(lesson.filePath(u"Protokol"_s),
                       QStringList{u"<b>hand typed</b>"_s} + whole.block.lines() + cut));
    JournalWindow w(lesson.path());
    auto* strays = w.findChild<QPushButton*>(u"strayLines"_s);
    QTRY_VERIFY(strays->text().contains(u"in the protocol: 2"_s));
    QVERIFY(strays->isEnabled());
    QCOMPARE(w.taskAnalysis().figures().value(0).answers, 1);

    QTimer::singleShot(0, this, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto* bad = dialog->findChild<QTableWidget*>(u"badBlocks"_s);
        QVERIFY(bad);
        QCOMPARE(bad->rowCount(), 2);
        QCOMPARE(bad->item(0, 2)->text(), u"<b>hand typed</b>"_s);
        QCOMPARE(bad->item(0, 0)->text(), u"1"_s);
        dialog->close();
    });
    w.showStrayLines();
}

QTEST_MAIN(TestJournalWindow)
#include "tst_journal_window.moc"
