#pragma once

#include "ClassSheets.h"
#include "FolderFollower.h"
#include "GradeSummary.h"
#include "JournalFilter.h"
#include "JournalModel.h"
#include "ProtocolScan.h"
#include "TaskAnalysisModel.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

class ElidedLabel;
class GradeChart;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTableView;

// The journal's window: the results of the folder in a table that follows the folder, with the
// class, date and name filters, the choice of which attempt of a pupil's day counts, the tests
// running now on the folder's computers, the grade chart of what the table shows, the counts,
// and the stray lines a click away.
class JournalWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit JournalWindow(const QString& folder, QWidget* parent = nullptr);

    JournalModel& model() { return m_model; }
    JournalFilter& filter() { return m_filter; }
    QString folder() const { return m_folder; }
    // Shows and follows another folder instead.
    void openFolder(const QString& folder);

    // The rows as the table shows them, in its order.
    QList<ResultRecord> shownRecords() const;
    bool saveCsv(const QString& path);
    // The shown rows a sheet a class, with the pupils of the shown classes' lists whom the
    // search lets through and who have no shown row marked absent.
    bool saveXlsx(const QString& path);
    bool savePdf(const QString& path);
    // The shown rows a sheet a class, as the class sheet to sign and the spreadsheet have them.
    QList<ClassSheet> classSheets() const;
    void printClassSheetsTo(QPrinter* printer);
    void printTaskAnalysisTo(QPrinter* printer);
    // What the class got wrong, for the shown class, days and pupils.
    const TaskAnalysisModel& taskAnalysis() const { return m_analysis; }
    void showStrayLines();

signals:
    // A look at the folder has been put on the screen.
    void scanShown();

private:
    void buildMenus();
    void applyScan(const FolderScan& scan);
    void applyProtocol(const ProtocolScan& scan);
    void applyRunning(const QList<RunningTest>& tests);
    QList<ResultRecord> markedFromProtocol() const;
    QList<SkippedFile> skippedFiles() const;
    void refillChoices();
    void dateChosen();
    void countedChosen();
    void shownChanged();
    void chooseFolder();
    void chooseCsv();
    void chooseXlsx();
    void choosePdf();
    void print();
    void preview();
    void previewClassSheets();
    void previewTaskAnalysis();
    void showPreview(const std::function<void(QPrinter*)>& paint, const QString& title);
    void printTo(QPrinter* printer);
    QString datesShown() const;
    QString headingOf(const QString& subject) const;
    QString heading() const;
    QString sheetHeading() const;
    QString analysisHeading() const;
    bool isInWorkingFolder(const QString& path) const;

    QString m_folder;
    JournalModel m_model;
    JournalFilter m_filter;
    std::unique_ptr<FolderFollower> m_follower;
    QTableView* m_table = nullptr;
    QComboBox* m_class = nullptr;
    QComboBox* m_date = nullptr;   // the first day shown, or all days
    QComboBox* m_dateTo = nullptr; // the last day of a span, or the same day
    QLineEdit* m_search = nullptr;
    QComboBox* m_counted = nullptr; // which attempt of a pupil's day counts
    GradeChart* m_chart = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_running = nullptr; // the tests running now, hidden while there are none
    ElidedLabel* m_folderState = nullptr;
    QPushButton* m_strays = nullptr;
    QList<StrayLine> m_strayLines;
    qsizetype m_strayCount = 0;
    QList<SkippedFile> m_skipped;
    QList<ResultRecord> m_results; // as the results files have them, before the protocol's marks
    ProtocolScan m_protocol;
    TaskAnalysisModel m_analysis;
    QTableView* m_tasks = nullptr;
    QTabWidget* m_views = nullptr;
    QList<ClassGrades> m_grades; // of the shown rows, as the chart has them
    QTimer m_recount;
};
