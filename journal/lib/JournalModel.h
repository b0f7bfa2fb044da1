#pragma once

#include "Attempts.h"
#include "ResultRecord.h"

#include <QAbstractTableModel>
#include <QList>

#include <utility>

// The results of a folder as a table. Rows stay in the order they arrived: a look at the folder
// that only finds new lines appends them, and a last line that had no line end and is now whole
// is changed in its place, so the view keeps its place, its sorting and its selection while a
// lesson goes on; anything else starts the table afresh. A result that may be cut short shows
// its grade with a question mark and says why in its tooltip. Every result is a row, a pupil's
// retakes of a day too: the attempt column numbers them, marks the ones interrupted, ended by a
// stop of the program or gone on after one, and the ones that do not count under the teacher's
// choice, and says why in the tooltip.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Computer, Pupil, Class, DateTime, Score, Grade, Seconds, Attempt, ColumnCount };
    // Whether the row's result counts in the chart and the mean grade, for the view to shade
    // the rows that do not.
    static constexpr int CountedRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(const QList<ResultRecord>& records);
    const ResultRecord& record(int row) const { return m_records.at(row); }
    const QList<ResultRecord>& records() const { return m_records; }
    const AttemptMarks& attempt(int row) const { return m_marks.at(row); }

    void setCountedAttempt(CountedAttempt counted);
    CountedAttempt countedAttempt() const { return m_counted; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Growth {
        QList<ResultRecord> added;
        QList<std::pair<int, ResultRecord>> completed; // row, and the result as it reads now
    };
    bool onlyGrows(const QList<ResultRecord>& records, Growth* growth) const;
    // Takes the marks of the results with `added` after them, telling the view of each known row
    // whose marks, or whose result (the rows in `changed`), now read otherwise.
    void remark(const QList<ResultRecord>& added, QList<int> changed = {});

    QList<ResultRecord> m_records;
    // Numbered among all the results: a filter by class, day or name shows all the attempts of
    // a pupil's day or none, so the shown rows number the same.
    QList<AttemptMarks> m_marks;
    CountedAttempt m_counted = CountedAttempt::Best;
};
