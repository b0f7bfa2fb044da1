#pragma once

#include "ResultRecord.h"

#include <QAbstractTableModel>
#include <QList>

#include <utility>

// The results of a folder as a table. Rows stay in the order they arrived: a look at the folder
// that only finds new lines appends them, and a last line that had no line end and is now whole
// is changed in its place, so the view keeps its place, its sorting and its selection while a
// lesson goes on; anything else starts the table afresh. A result that may be cut short shows
// its grade with a question mark and says why in its tooltip.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Computer, Pupil, Class, DateTime, Score, Grade, Seconds, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(const QList<ResultRecord>& records);
    const ResultRecord& record(int row) const { return m_records.at(row); }
    const QList<ResultRecord>& records() const { return m_records; }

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

    QList<ResultRecord> m_records;
};
