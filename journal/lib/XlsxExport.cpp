#include "XlsxExport.h"

#include "AttemptText.h"
#include "FileMoves.h"
#include "SheetNames.h"
#include "TaskAnalysisModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <xlsxwriter.h>

namespace XlsxExport {

namespace {

// The new file a workbook is written into beside its target, made with a name no one could have
// put a link under beforehand, and removed again unless it was renamed over the target. Closed
// for good before the workbook is written: QTemporaryFile keeps its file open until it is gone,
// and Windows renames no file that is still open.
class PartialFile {
public:
    explicit PartialFile(const QString& target) {
        QTemporaryFile made(QFileInfo(target).absolutePath() +
                            QStringLiteral("/.journal-XXXXXX.xlsx"));
        if (made.open()) {
            made.setAutoRemove(false);
            path_ = made.fileName();
        }
    }
    ~PartialFile() {
        if (!path_.isEmpty() && !kept_)
            RemoveFile(path_);
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    bool made() const { return !path_.isEmpty(); }
    const QString& path() const { return path_; }
    void Keep() { kept_ = true; }

private:
    QString path_;
    bool kept_ = false;
};

enum Column { Computer, Pupil, When, Score, Grade, Seconds, Attempt, ColumnCount };

// Grey for the attempts that do not count, as in the window but a shade darker, since a sheet is
// often printed on a worn printer.
constexpr lxw_color_t NotCountedColour = 0x595959;

// The cell formats of a row: a result that counts is written plain, one that does not in grey.
struct RowFormats {
    lxw_format* text = nullptr;
    lxw_format* dateTime = nullptr;
};

// A cell holds at most 32 767 characters; libxlsxwriter leaves a longer text out altogether.
constexpr qsizetype MaxCellText = 32767;

// A spreadsheet reads "_x0041_" in a cell's text as the character U+0041, the way the file
// format writes control characters; libxlsxwriter escapes those but not such a text itself. Its
// underscore written as "_x005F_" keeps a name like "A_x0041_B" as it is.
QString EscapedLikeControl(QString text) {
    static const QRegularExpression escape(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    return text.replace(escape, QStringLiteral("_x005F_\\1"));
}

void WriteText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text,
               lxw_format* format = nullptr) {
    QString cut = EscapedLikeControl(text.left(MaxCellText));
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    worksheet_write_string(sheet, row, column, cut.toUtf8().constData(), format);
}

void WriteHeader(lxw_worksheet* sheet, lxw_format* bold) {
    const QString titles[ColumnCount] = {
        QCoreApplication::translate("XlsxExport", "Computer"),
        QCoreApplication::translate("XlsxExport", "Pupil"),
        QCoreApplication::translate("XlsxExport", "Date and time"),
        QCoreApplication::translate("XlsxExport", "Score"),
        QCoreApplication::translate("XlsxExport", "Grade"),
        QCoreApplication::translate("XlsxExport", "Seconds"),
        QCoreApplication::translate("XlsxExport", "Attempt"),
    };
    for (int c = 0; c < ColumnCount; ++c)
        WriteText(sheet, 0, lxw_col_t(c), titles[c], bold);
}

void WriteRow(lxw_worksheet* sheet, lxw_row_t row, const SheetRow& r, const RowFormats& plain,
              const RowFormats& grey, const QString& absent) {
    if (r.absent) {
        WriteText(sheet, row, Pupil, r.pupil);
        WriteText(sheet, row, Grade, absent);
        return;
    }
    const RowFormats& f = r.attempt.counted ? plain : grey;
    WriteText(sheet, row, Pupil, r.pupil, f.text);
    WriteText(sheet, row, Computer, r.record.computer, f.text);
    const QDate d = r.record.when.date();
    const QTime t = r.record.when.time();
    // Spreadsheet dates start in 1900; a date before that, or none, stays out of the cell rather
    // than become a wrong number.
    if (d.isValid() && d.year() >= 1900 && d.year() <= 9999) {
        lxw_datetime when{d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second())};
        worksheet_write_datetime(sheet, row, When, &when, f.dateTime);
    }
    worksheet_write_number(sheet, row, Score, r.record.score, f.text);
    worksheet_write_number(sheet, row, Grade, r.record.grade, f.text);
    worksheet_write_number(sheet, row, Seconds, r.record.seconds, f.text);
    const QString attempt = AttemptText::cell(r.attempt);
    if (!attempt.isEmpty())
        WriteText(sheet, row, Attempt, attempt, f.text);
}

void SetWidths(lxw_worksheet* sheet) {
    worksheet_set_column(sheet, Computer, Computer, 14, nullptr);
    worksheet_set_column(sheet, Pupil, Pupil, 32, nullptr);
    worksheet_set_column(sheet, When, When, 17, nullptr);
    worksheet_set_column(sheet, Score, Seconds, 9, nullptr);
    worksheet_set_column(sheet, Attempt, Attempt, 24, nullptr);
}

enum AnalysisColumn { Task, Pupils, Answers, Full, Partly, NotAtAll, AnalysisColumnCount };

void WriteAnalysis(lxw_worksheet* sheet, const QList<TaskKindFigures>& rows, lxw_format* bold) {
    for (int c = 0; c < AnalysisColumnCount; ++c)
        WriteText(sheet, 0, lxw_col_t(c), TaskAnalysisModel::columnTitle(c), bold);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const TaskKindFigures& f = rows.at(r);
        const lxw_row_t row = lxw_row_t(r + 1);
        WriteText(sheet, row, Task, TaskKinds::name(f.kind));
        worksheet_write_number(sheet, row, Pupils, f.pupils, nullptr);
        worksheet_write_number(sheet, row, Answers, f.answers, nullptr);
        worksheet_write_number(sheet, row, Full, f.full, nullptr);
        worksheet_write_number(sheet, row, Partly, f.partly, nullptr);
        worksheet_write_number(sheet, row, NotAtAll, f.none, nullptr);
    }
    worksheet_set_column(sheet, Task, Task, 60, nullptr);
    worksheet_set_column(sheet, Pupils, NotAtAll, 12, nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
}

} // namespace

bool write(const QString& path, const QList<ClassSheet>& sheets,
           const std::optional<QList<TaskKindFigures>>& analysis) {
    // Written beside the target and renamed over it only when whole, so that a failed export
    // leaves the teacher's earlier file as it was. The partial file is made new, with a name no
    // one could have put a link under beforehand.
    PartialFile partial(path);
    if (!partial.made())
        return false;
    lxw_workbook* book = workbook_new(QFile::encodeName(partial.path()).constData());
    if (!book)
        return false;
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    const RowFormats plain{nullptr, workbook_add_format(book)};
    format_set_num_format(plain.dateTime, "yyyy-mm-dd hh:mm");
    const RowFormats grey{workbook_add_format(book), workbook_add_format(book)};
    format_set_font_color(grey.text, NotCountedColour);
    format_set_font_color(grey.dateTime, NotCountedColour);
    format_set_num_format(grey.dateTime, "yyyy-mm-dd hh:mm");
    const QString absent = QCoreApplication::translate("XlsxExport", "absent");

    QStringList classes;
    for (const ClassSheet& s : sheets)
        classes.append(s.className);
    // The analysis sheet's name is made with the classes', so that no class can take it.
    if (analysis)
        classes.append(QCoreApplication::translate("XlsxExport", "Task analysis"));
    const QStringList names = SheetNames::make(classes);
    bool whole = true;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, names.at(i).toUtf8().constData());
        if (!sheet) {
            whole = false;
            break;
        }
        WriteHeader(sheet, bold);
        const QList<SheetRow>& rows = sheets.at(i).rows;
        for (qsizetype r = 0; r < rows.size(); ++r)
            WriteRow(sheet, lxw_row_t(r + 1), rows.at(r), plain, grey, absent);
        SetWidths(sheet);
        worksheet_freeze_panes(sheet, 1, 0);
        worksheet_autofilter(sheet, 0, 0, lxw_row_t(rows.size()), ColumnCount - 1);
    }
    if (whole && analysis) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, names.last().toUtf8().constData());
        if (sheet)
            WriteAnalysis(sheet, *analysis, bold);
        whole = sheet != nullptr;
    }
    // A workbook with no sheet is no file a spreadsheet opens: an empty journal gives one sheet
    // with the header alone.
    if (whole && sheets.isEmpty()) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        WriteHeader(sheet, bold);
        SetWidths(sheet);
        worksheet_freeze_panes(sheet, 1, 0);
    }
    whole = workbook_close(book) == LXW_NO_ERROR && whole;
    if (!whole)
        return false;
    if (!ReplaceWith(partial.path(), path))
        return false;
    partial.Keep();
    // The partial file was made for the owner alone; the workbook gets what any new file of the
    // teacher's gets: grades are not for every account to read unless the teacher has it so.
    MatchNewFilePermissions(path);
    return true;
}

} // namespace XlsxExport
