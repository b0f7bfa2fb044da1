/*
 * Shows the figures of the task analysis as a read-only Qt table. setFigures replaces the rows as
 * a whole, and the view then asks for counts, cells and titles through the overrides. cells and
 * columnTitle are static, so the same texts can be had without a model.
 */
#include "TaskAnalysisModel.h"

void TaskAnalysisModel::setFigures(const QList<TaskKindFigures>& figures) {
    // Equal figures leave the model alone, because a reset makes a view drop its selection.
    if (figures == m_figures)
        return;
    // Twelve rows at most: starting afresh costs nothing and keeps the view simple.
    beginResetModel();
    m_figures = figures;
    endResetModel();
}

QString TaskAnalysisModel::columnTitle(int column) {
    switch (column) {
    case Task:
        return tr("Task");
    case Pupils:
        return tr("Pupils");
    case Answers:
        return tr("Answers");
    case Full:
        return tr("Full points");
    case Partly:
        return tr("Partial points");
    case None:
        return tr("No points");
    default:
        return {};
    }
}

// The order here has to follow the Column enum, since data() picks a cell by its column number.
QStringList TaskAnalysisModel::cells(const TaskKindFigures& f) {
    return {TaskKinds::name(f.kind), QString::number(f.pupils), QString::number(f.answers),
            QString::number(f.full), QString::number(f.partly), QString::number(f.none)};
}

int TaskAnalysisModel::rowCount(const QModelIndex& parent) const {
    // A cell has no children in a table, so a valid parent gets 0 rows; only the root has the
    // figures.
    return parent.isValid() ? 0 : int(m_figures.size());
}

int TaskAnalysisModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TaskAnalysisModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_figures.size())
        return {};
    const TaskKindFigures& f = m_figures.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return cells(f).value(index.column());
    case Qt::TextAlignmentRole:
        return index.column() == Task ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                      : int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        // What the row says in words, for a teacher who hovers and for a screen reader.
        if (f.answers == 0)
            return tr("%1: no pupil met this task.").arg(TaskKinds::name(f.kind));
        // The strings go to one arg() call, which fills the places in a single pass, so a "%2"
        // inside a name would stay as it is.
        return tr("%1: %2 pupil(s), %3 answer(s): %4 with full points, %5 with partial points, "
                  "%6 with none.")
            .arg(TaskKinds::name(f.kind), QString::number(f.pupils), QString::number(f.answers),
                 QString::number(f.full), QString::number(f.partly), QString::number(f.none));
    default:
        return {};
    }
}

QVariant TaskAnalysisModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and other roles are left to Qt, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return columnTitle(section);
}
