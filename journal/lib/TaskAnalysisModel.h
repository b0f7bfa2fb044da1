#pragma once

#include "TaskAnalysis.h"

#include <QAbstractTableModel>
#include <QList>

// The analysis of tasks as a table, a row a kind of task: the pupils who met it, their answers,
// and how many of those earned all, some or none of the task's points. The window shows it, and
// the workbook and the printed page take their column titles from it.
class TaskAnalysisModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Task, Pupils, Answers, Full, Partly, None, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setFigures(const QList<TaskKindFigures>& figures);
    const QList<TaskKindFigures>& figures() const { return m_figures; }

    static QString columnTitle(int column);
    // The cells of one row as they are shown and printed.
    static QStringList cells(const TaskKindFigures& figures);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<TaskKindFigures> m_figures;
};
