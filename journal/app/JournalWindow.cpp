#include "JournalWindow.h"

#include "AttemptRowDelegate.h"
#include "AttemptText.h"
#include "ClassRosters.h"
#include "ClassSheetPrinter.h"
#include "CountedAttemptSetting.h"
#include "CsvWriter.h"
#include "ElidedLabel.h"
#include "GradeChart.h"
#include "GradeSummary.h"
#include "JournalPrinter.h"
#include "StrayLinesDialog.h"
#include "TaskAnalysisPrinter.h"
#include "XlsxExport.h"

#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QPushButton>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// Long enough to read; the message hides the counts of the status line meanwhile.
constexpr int SavedMessageMs = 15000;

QLabel* PlainLabel(const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QSettings WindowSettings() {
    return QSettings(QStringLiteral("termiko"), QStringLiteral("termiko-journal"));
}

} // namespace

JournalWindow::JournalWindow(const QString& folder, QWidget* parent)
    : QMainWindow(parent), m_filter(&m_model) {

    m_class = new QComboBox;
    m_class->setObjectName(QStringLiteral("classFilter"));
    m_class->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_class->setAccessibleDescription(
        tr("The table and the chart show the tests of this class, or of all classes."));
    // Wide enough for a whole date, whatever the locale writes.
    m_date = new QComboBox;
    m_date->setObjectName(QStringLiteral("dateFilter"));
    m_date->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_date->setAccessibleDescription(
        tr("The table and the chart show the tests of this day, or of all days."));
    m_dateTo = new QComboBox;
    m_dateTo->setObjectName(QStringLiteral("dateTo"));
    m_dateTo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_dateTo->setAccessibleDescription(
        tr("With a later day, the table and the chart show the tests of all the days from the "
           "first to this one: a term, a quarter."));
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("pupilSearch"));
    m_search->setPlaceholderText(tr("Pupil's name"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleDescription(
        tr("The table and the chart show only the pupils whose names contain this text."));
    m_counted = new QComboBox;
    m_counted->setObjectName(QStringLiteral("countedAttempt"));
    m_counted->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_counted->addItem(tr("Best attempt"), int(CountedAttempt::Best));
    m_counted->addItem(tr("Last attempt"), int(CountedAttempt::Last));
    m_counted->setAccessibleName(tr("Which attempt of a day counts"));
    m_counted->setAccessibleDescription(
        tr("When a pupil wrote the test more than once on a day, only this attempt counts in "
           "the chart and the mean grade; the others stay in the table, greyed."));
    m_counted->setCurrentIndex(
        m_counted->findData(int(CountedAttemptSetting::Remembered(WindowSettings()))));
    m_model.setCountedAttempt(CountedAttempt(m_counted->currentData().toInt()));

    // A combo box on Linux is named by what it shows, "All classes"; the label tied to it is what
    // a screen reader says first, so that the teacher hears which filter it is.
    auto* filters = new QHBoxLayout;
    const auto addLabelled = [filters](const QString& text, QWidget* control, int stretch) {
        QLabel* label = PlainLabel(text);
        label->setBuddy(control);
        filters->addWidget(label);
        filters->addWidget(control, stretch);
    };
    addLabelled(tr("Class:"), m_class, 0);
    addLabelled(tr("Date:"), m_date, 0);
    addLabelled(tr("to:"), m_dateTo, 0);
    addLabelled(tr("Counts:"), m_counted, 0);
    addLabelled(tr("Search:"), m_search, 1);

    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("results"));
    m_table->setAccessibleName(tr("Test results"));
    m_table->setModel(&m_filter);
    // Tab goes on to the next control, as everywhere else in the window; the arrows move within
    // the table. Otherwise a keyboard user could not leave the table at all.
    m_table->setTabKeyNavigation(false);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(JournalModel::DateTime, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->setItemDelegate(new AttemptRowDelegate(m_table));
    // Widths from sample texts: measuring 100 000 rows' contents would cost more than reading
    // them. The pupil's column takes the rest.
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(JournalModel::Pupil, QHeaderView::Stretch);
    const QFontMetrics metrics = m_table->fontMetrics();
    const auto fit = [&](int column, const QString& sample) {
        const QString title =
            m_model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        m_table->setColumnWidth(column, qMax(metrics.horizontalAdvance(sample),
                                             header->fontMetrics().horizontalAdvance(title)) +
                                            4 * metrics.averageCharWidth());
    };
    fit(JournalModel::Computer, QStringLiteral("WWWWWWWWWW"));
    fit(JournalModel::Class, QStringLiteral("WWWWW"));
    fit(JournalModel::DateTime, QStringLiteral("0000-00-00 00:00"));
    fit(JournalModel::Score, QStringLiteral("-00"));
    fit(JournalModel::Grade, QStringLiteral("00"));
    fit(JournalModel::Seconds, QStringLiteral("000"));
    fit(JournalModel::Attempt, AttemptText::cell(AttemptMarks{2, 3, false, true, false}));

    m_chart = new GradeChart;
    m_chart->setObjectName(QStringLiteral("gradeChart"));
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(m_table);
    // What the class got wrong, from the protocol file: a row a kind of task.
    m_tasks = new QTableView;
    m_tasks->setObjectName(QStringLiteral("taskAnalysis"));
    m_tasks->setAccessibleName(tr("Tasks: pupils who met them, and their answers"));
    m_tasks->setModel(&m_analysis);
    m_tasks->setTabKeyNavigation(false);
    m_tasks->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tasks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tasks->verticalHeader()->hide();
    m_tasks->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tasks->horizontalHeader()->setSectionResizeMode(TaskAnalysisModel::Task,
                                                      QHeaderView::Stretch);
    m_views = new QTabWidget;
    m_views->setObjectName(QStringLiteral("views"));
    m_views->addTab(m_chart, tr("&Grades"));
    m_views->addTab(m_tasks, tr("&Tasks"));
    split->addWidget(m_views);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    m_running = PlainLabel();
    m_running->setObjectName(QStringLiteral("runningTests"));
    m_running->setWordWrap(true);
    m_running->setAccessibleName(tr("Tests running now"));
    m_running->hide();

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(filters);
    layout->addWidget(m_running);
    layout->addWidget(split, 1);
    setCentralWidget(central);

    m_count = PlainLabel();
    m_count->setObjectName(QStringLiteral("shownCount"));
    m_folderState = new ElidedLabel;
    m_folderState->setFullText(tr("Reading the folder…"));
    m_folderState->setObjectName(QStringLiteral("folderState"));
    m_strays = new QPushButton;
    m_strays->setObjectName(QStringLiteral("strayLines"));
    m_strays->setFlat(true);
    m_strays->setAccessibleDescription(
        tr("Lists the lines that are not results and the files that gave no results."));
    // The counts are what the teacher looks for; the folder's path gives way to them.
    statusBar()->addWidget(m_count);
    statusBar()->addWidget(m_strays);
    statusBar()->addPermanentWidget(m_folderState, 1);
    m_folderState->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buildMenus();

    // The days offered are the chosen class's: a day of another class would show nothing.
    connect(m_class, &QComboBox::currentIndexChanged, this, [this] {
        m_filter.setClassName(m_class->currentData().toString());
        refillChoices();
    });
    connect(m_date, &QComboBox::currentIndexChanged, this, &JournalWindow::dateChosen);
    connect(m_dateTo, &QComboBox::currentIndexChanged, this, &JournalWindow::dateChosen);
    connect(m_search, &QLineEdit::textChanged, &m_filter, &JournalFilter::setPupilSearch);
    connect(m_counted, &QComboBox::currentIndexChanged, this, &JournalWindow::countedChosen);
    connect(m_strays, &QPushButton::clicked, this, &JournalWindow::showStrayLines);
    // Left where it was, the table would show a few rows or none of what was chosen, and the
    // first of them cut in half.
    connect(&m_filter, &JournalFilter::rowsFilterChanged, m_table, &QTableView::scrollToTop);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&m_filter, signal, &m_recount, qOverload<>(&QTimer::start));
    connect(&m_filter, &QAbstractItemModel::modelReset, &m_recount, qOverload<>(&QTimer::start));
    connect(&m_filter, &QAbstractItemModel::layoutChanged, &m_recount, qOverload<>(&QTimer::start));
    // A filter change removes and inserts rows in as many pieces as the rows it hides; the counts
    // and the chart are made once afterwards, not once per piece.
    m_recount.setSingleShot(true);
    m_recount.setInterval(0);
    connect(&m_recount, &QTimer::timeout, this, &JournalWindow::shownChanged);

    resize(1000, 720);
    openFolder(folder);
}

void JournalWindow::openFolder(const QString& folder) {
    m_follower.reset(); // waits for a look in progress at the old folder
    m_folder = folder;
    setWindowTitle(tr("Journal — %1").arg(QFileInfo(folder).fileName()));
    m_folderState->setFullText(tr("Reading the folder…"));
    m_model.setRecords({});
    m_results.clear();
    m_protocol = ProtocolScan();
    m_strayLines.clear();
    m_strayCount = 0;
    m_skipped.clear();
    applyRunning({});
    refillChoices();
    shownChanged();
    m_follower = std::make_unique<FolderFollower>(folder);
    connect(m_follower.get(), &FolderFollower::scanned, this, &JournalWindow::applyScan);
    connect(m_follower.get(), &FolderFollower::protocolScanned, this,
            &JournalWindow::applyProtocol);
    connect(m_follower.get(), &FolderFollower::runningScanned, this, &JournalWindow::applyRunning);
    m_follower->start();
}

namespace {

// The style of the journal's own menu bar, with Alt alone leading to it.
class AltKeyMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void JournalWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open folder…"), QKeySequence::Open, this, &JournalWindow::chooseFolder);
    file->addAction(tr("Save as &CSV…"), QKeySequence::Save, this, &JournalWindow::chooseCsv);
    file->addAction(tr("Export to &spreadsheet (.xlsx)…"), this, &JournalWindow::chooseXlsx);
    file->addAction(tr("&Print…"), QKeySequence::Print, this, &JournalWindow::print);
    file->addAction(tr("Print pre&view…"), this, &JournalWindow::preview);
    file->addAction(tr("Class s&heet to sign…"), this, &JournalWindow::previewClassSheets);
    file->addAction(tr("What the class got &wrong…"), this, &JournalWindow::previewTaskAnalysis);
    file->addAction(tr("Export to P&DF…"), this, &JournalWindow::choosePdf);
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
    // Alt pressed and released alone goes to the menu, as on Windows, where teachers learnt it.
    auto* altNavigation = new AltKeyMenuStyle;
    altNavigation->setParent(menuBar());
    menuBar()->setStyle(altNavigation);
    // F10 opens the menu as on other desktops, whatever the keyboard layout: the letters of the
    // menus' shortcuts are Cyrillic, which a Latin layout cannot type.
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this,
            [this, file] { menuBar()->setActiveAction(file->menuAction()); });
}

void JournalWindow::applyScan(const FolderScan& scan) {
    if (!scan.readable) {
        // A network folder that drops out for a moment keeps its results on the screen.
        m_folderState->setFullText(tr("The folder %1 cannot be read").arg(m_folder));
        emit scanShown();
        return;
    }
    m_results = scan.records;
    m_model.setRecords(markedFromProtocol());
    m_strayLines = scan.strays;
    m_strayCount = scan.strayCount;
    m_skipped = scan.skipped;
    m_folderState->setFullText(
        tr("Computers: %1, folder %2").arg(scan.computers.size()).arg(m_folder));
    refillChoices();
    shownChanged();
    emit scanShown();
}

void JournalWindow::applyProtocol(const ProtocolScan& scan) {
    m_protocol = scan;
    // Rows that only gain a mark keep their place in the table.
    m_model.setRecords(markedFromProtocol());
    shownChanged();
}

void JournalWindow::applyRunning(const QList<RunningTest>& tests) {
    const QString line = RunningTests::line(tests);
    m_running->setText(line);
    m_running->setAccessibleDescription(line);
    m_running->setVisible(!tests.isEmpty());
}

// The results as read, each marked as its protocol block tells how the test went.
QList<ResultRecord> JournalWindow::markedFromProtocol() const {
    return m_protocol.marked(m_results);
}

// The protocol file itself when it could not be read, beside the results files left out.
QList<SkippedFile> JournalWindow::skippedFiles() const {
    QList<SkippedFile> all = m_skipped;
    if (!m_protocol.present)
        return all;
    const QString name = ProtocolReader::fileName();
    switch (m_protocol.status) {
    case UntrustedFile::Status::Read:
        break;
    case UntrustedFile::Status::Link:
        all.append({name, SkippedFile::Reason::Link});
        break;
    case UntrustedFile::Status::NotRegular:
        all.append({name, SkippedFile::Reason::NotRegular});
        break;
    case UntrustedFile::Status::TooLarge:
        all.append({name, SkippedFile::Reason::ReadInPart});
        break;
    default:
        all.append({name, SkippedFile::Reason::Unreadable});
        break;
    }
    return all;
}

// The classes and days of the results, the chosen one kept while the folder grows.
void JournalWindow::refillChoices() {
    QSet<QString> classSet;
    QSet<QDate> dateSet;
    const QString shownClass = m_filter.className();
    for (const ResultRecord& r : m_model.records()) {
        classSet.insert(r.className);
        if (shownClass.isEmpty() || r.className == shownClass)
            dateSet.insert(r.when.date());
    }
    QStringList classes(classSet.begin(), classSet.end());
    QList<QDate> dates(dateSet.begin(), dateSet.end());
    std::sort(dates.begin(), dates.end(), std::greater<>());
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(classes.begin(), classes.end(), collator);

    const QString chosenClass = m_filter.className();
    m_class->blockSignals(true);
    m_class->clear();
    m_class->addItem(tr("All classes"), QString());
    for (const QString& c : classes) {
        if (!c.isEmpty())
            m_class->addItem(c, c);
    }
    const int classIndex = m_class->findData(chosenClass);
    m_class->setCurrentIndex(qMax(classIndex, 0));
    m_class->blockSignals(false);
    if (classIndex < 0)
        m_filter.setClassName(QString());

    const QDate chosenFrom = m_filter.dateFrom();
    const QDate chosenTo = m_filter.dateTo();
    const QSignalBlocker fromBlocker(m_date);
    const QSignalBlocker toBlocker(m_dateTo);
    m_date->clear();
    m_dateTo->clear();
    m_date->addItem(tr("All dates"), QDate());
    m_dateTo->addItem(tr("the same day"), QDate());
    for (const QDate& date : dates) {
        const QString shown = QLocale().toString(date, QLocale::ShortFormat);
        m_date->addItem(shown, date);
        m_dateTo->addItem(shown, date);
    }
    // A span is kept while its first day is still offered; its last may be any day after.
    const int fromIndex = chosenFrom.isValid() ? m_date->findData(chosenFrom) : 0;
    const int toIndex =
        chosenTo.isValid() && chosenTo != chosenFrom ? m_dateTo->findData(chosenTo) : 0;
    m_date->setCurrentIndex(qMax(fromIndex, 0));
    m_dateTo->setCurrentIndex(qMax(toIndex, 0));
    m_dateTo->setEnabled(m_date->currentIndex() > 0);
    if (fromIndex < 0 || toIndex < 0)
        dateChosen();
}

void JournalWindow::dateChosen() {
    const QDate from = m_date->currentData().toDate();
    const QDate to = m_dateTo->currentData().toDate();
    m_dateTo->setEnabled(from.isValid());
    if (!from.isValid())
        m_filter.setDateSpan(QDate(), QDate());
    else
        m_filter.setDateSpan(from, to.isValid() ? to : from);
}

void JournalWindow::countedChosen() {
    const auto counted = CountedAttempt(m_counted->currentData().toInt());
    m_model.setCountedAttempt(counted);
    QSettings settings = WindowSettings();
    CountedAttemptSetting::Remember(settings, counted);
    m_recount.start();
}

void JournalWindow::shownChanged() {
    QList<const ResultRecord*> shown;
    shown.reserve(m_filter.rowCount());
    for (int row = 0; row < m_filter.rowCount(); ++row)
        shown.append(&m_model.record(m_filter.mapToSource(m_filter.index(row, 0)).row()));
    m_grades = GradeSummary::byClass(shown, m_model.countedAttempt());
    m_chart->setGrades(m_grades);
    // A pupil's retake is a second test but not a second pupil.
    m_count->setText(tr("Shown: %1, %2 of %3")
                         .arg(tr("%n pupil(s)", nullptr, Attempts::pupilCount(shown)),
                              tr("%n test(s)", nullptr, int(shown.size())),
                              QString::number(m_model.rowCount())));
    // The count is in the status line, out of the reader's way; entering the table says it.
    m_table->setAccessibleDescription(m_count->text());
    const qsizetype skipped = skippedFiles().size();
    if (m_protocol.badCount > 0)
        m_strays->setText(tr("Stray lines: %1, in the protocol: %2, files left out: %3…")
                              .arg(m_strayCount)
                              .arg(m_protocol.badCount)
                              .arg(skipped));
    else
        m_strays->setText(
            tr("Stray lines: %1, files left out: %2…").arg(m_strayCount).arg(skipped));
    m_strays->setEnabled(m_strayCount > 0 || m_protocol.badCount > 0 || skipped > 0);
    m_analysis.setFigures(TaskAnalysis::analyse(TaskAnalysis::select(
        m_protocol.blocks, m_filter.className(), m_filter.dateFrom(), m_filter.dateTo(),
        [this](const QString& pupil) { return m_filter.acceptsPupil(pupil); })));
}

QList<ResultRecord> JournalWindow::shownRecords() const {
    QList<ResultRecord> out;
    out.reserve(m_filter.rowCount());
    for (int row = 0; row < m_filter.rowCount(); ++row)
        out.append(m_model.record(m_filter.mapToSource(m_filter.index(row, 0)).row()));
    return out;
}

void JournalWindow::showStrayLines() {
    StrayLinesDialog dialog(m_strayLines, m_strayCount, skippedFiles(), m_protocol.bad,
                            m_protocol.badCount, this);
    dialog.exec();
}

// The journal reads the working folder and never writes it, even when asked to.
bool JournalWindow::isInWorkingFolder(const QString& path) const {
    const QString target = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !target.isEmpty() && target == QFileInfo(m_folder).canonicalFilePath();
}

bool JournalWindow::saveCsv(const QString& path) {
    if (isInWorkingFolder(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QList<ResultRecord> shown = shownRecords();
    file.write(CsvWriter::document(shown));
    if (!file.commit())
        return false;
    // A save dialog that closes says nothing of whether the file was written, nor where.
    statusBar()->showMessage(
        tr("CSV saved: %1 results in %2").arg(shown.size()).arg(QDir::toNativeSeparators(path)),
        SavedMessageMs);
    return true;
}

bool JournalWindow::saveXlsx(const QString& path) {
    if (isInWorkingFolder(path))
        return false;
    // The analysis of tasks goes with the results when the folder has a protocol to make it of.
    std::optional<QList<TaskKindFigures>> analysis;
    if (m_protocol.present)
        analysis = m_analysis.figures();
    if (!XlsxExport::write(path, classSheets(), analysis))
        return false;
    statusBar()->showMessage(tr("Spreadsheet saved: %1 results in %2")
                                 .arg(m_filter.rowCount())
                                 .arg(QDir::toNativeSeparators(path)),
                             SavedMessageMs);
    return true;
}

bool JournalWindow::savePdf(const QString& path) {
    if (isInWorkingFolder(path))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printTo(&printer);
    return QFileInfo(path).size() > 0;
}

QString JournalWindow::datesShown() const {
    const QDate from = m_filter.dateFrom();
    const QDate to = m_filter.dateTo();
    if (!from.isValid())
        return tr("All dates");
    if (from == to)
        return QLocale().toString(from, QLocale::ShortFormat);
    return QLocale().toString(from, QLocale::ShortFormat) + QStringLiteral(" – ") +
           QLocale().toString(to, QLocale::ShortFormat);
}

// What a page is about, not where its files were: its subject, then the class, the dates and the
// search shown.
QString JournalWindow::headingOf(const QString& subject) const {
    QStringList parts{subject};
    parts.append(m_filter.className().isEmpty() ? tr("All classes")
                                                : tr("class %1").arg(m_filter.className()));
    parts.append(datesShown());
    if (!m_filter.pupilSearch().isEmpty())
        parts.append(tr("pupils with \"%1\"").arg(m_filter.pupilSearch()));
    return parts.join(QStringLiteral(", "));
}

QString JournalWindow::heading() const {
    return headingOf(tr("Thermal phenomena: journal"));
}

QString JournalWindow::analysisHeading() const {
    return headingOf(tr("Thermal phenomena: tasks and answers"));
}

// Each class sheet adds its class to this.
QString JournalWindow::sheetHeading() const {
    return tr("Thermal phenomena: class sheet, %1").arg(datesShown());
}

void JournalWindow::printTo(QPrinter* printer) {
    JournalPrinter::print(printer, heading(), m_grades, shownRecords(), m_model.countedAttempt());
}

QList<ClassSheet> JournalWindow::classSheets() const {
    QList<ClassRoster> rosters;
    for (ClassRoster& roster : ClassRosters::read(m_folder)) {
        if (!m_filter.className().isEmpty() && roster.className != m_filter.className())
            continue;
        roster.pupils.removeIf([this](const QString& p) { return !m_filter.acceptsPupil(p); });
        rosters.append(roster);
    }
    return ClassSheets::arrange(shownRecords(), rosters, m_model.countedAttempt());
}

// One grade a pupil a day goes on the sheet to sign: the attempt that counts.
void JournalWindow::printClassSheetsTo(QPrinter* printer) {
    QList<ClassSheet> sheets = classSheets();
    for (ClassSheet& sheet : sheets)
        sheet.rows.removeIf(
            [](const SheetRow& row) { return !row.absent && !row.attempt.counted; });
    ClassSheetPrinter::print(printer, sheetHeading(), sheets);
}

namespace {
QString SaveFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
} // namespace

void JournalWindow::chooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open folder"), m_folder);
    if (!folder.isEmpty())
        openFolder(folder);
}

void JournalWindow::chooseCsv() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as CSV"),
                                                      SaveFolder() + QStringLiteral("/journal.csv"),
                                                      tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    if (!saveCsv(path))
        QMessageBox::warning(this, windowTitle(),
                             tr("The CSV could not be saved there. The journal does not write "
                                "into the working folder; choose another folder."));
}

void JournalWindow::chooseXlsx() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export to spreadsheet"), SaveFolder() + QStringLiteral("/journal.xlsx"),
        tr("Excel workbooks (*.xlsx)"));
    if (path.isEmpty())
        return;
    if (!saveXlsx(path))
        QMessageBox::warning(this, windowTitle(),
                             tr("The spreadsheet could not be saved there. The journal does not "
                                "write into the working folder; choose another folder."));
}

void JournalWindow::choosePdf() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Export to PDF"),
                                                      SaveFolder() + QStringLiteral("/journal.pdf"),
                                                      tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!savePdf(path))
        QMessageBox::warning(this, windowTitle(),
                             tr("The PDF could not be saved there. The journal does not write "
                                "into the working folder; choose another folder."));
}

void JournalWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printTo(&printer);
}

// The pages as they will come out, with the printer's own dialog a button away: the teacher sees
// the sheets before paper is spent, and can print them to a PDF from there too.
void JournalWindow::showPreview(const std::function<void(QPrinter*)>& paint, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(title);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, paint);
    dialog.resize(size() * 9 / 10);
    dialog.exec();
}

void JournalWindow::printTaskAnalysisTo(QPrinter* printer) {
    TaskAnalysisPrinter::print(printer, analysisHeading(), m_analysis.figures());
}

void JournalWindow::previewTaskAnalysis() {
    showPreview([this](QPrinter* printer) { printTaskAnalysisTo(printer); },
                tr("What the class got wrong"));
}

void JournalWindow::preview() {
    showPreview([this](QPrinter* printer) { printTo(printer); }, tr("Print preview"));
}

void JournalWindow::previewClassSheets() {
    showPreview([this](QPrinter* printer) { printClassSheetsTo(printer); }, tr("Class sheet"));
}
