#include "JournalModel.h"

#include "AttemptText.h"

#include <QHash>

#include <algorithm>

namespace {

// A computer's results come in date order, which is nearly always line order already.
void SortByLine(QList<const ResultRecord*>& list) {
    const auto byLine = [](const ResultRecord* a, const ResultRecord* b) {
        return a->line < b->line;
    };
    if (!std::is_sorted(list.begin(), list.end(), byLine))
        std::sort(list.begin(), list.end(), byLine);
}

// The same result, now marked as its protocol block tells how the test went: the protocol that
// says so may be read after the results line.
bool OnlyNowMarked(const ResultRecord& before, const ResultRecord& now) {
    ResultRecord marked = before;
    marked.interrupted = now.interrupted;
    marked.endedByStop = now.endedByStop;
    marked.resumed = now.resumed;
    return marked == now;
}

} // namespace

void JournalModel::setRecords(const QList<ResultRecord>& records) {
    Growth growth;
    if (m_records.isEmpty() || !onlyGrows(records, &growth)) {
        beginResetModel();
        m_records = records;
        m_marks = Attempts::mark(m_records, m_counted);
        endResetModel();
        return;
    }
    if (growth.added.isEmpty() && growth.completed.isEmpty())
        return;
    QList<int> completed;
    for (const auto& [row, record] : std::as_const(growth.completed)) {
        m_records[row] = record;
        completed.append(row);
    }
    // A retake makes the day's earlier attempts "1 of 2" and may take the count from them: the
    // known rows read their new marks before the new rows arrive.
    const QList<ResultRecord>& added = growth.added;
    remark(added, completed);
    if (added.isEmpty())
        return;
    beginInsertRows({}, int(m_records.size()), int(m_records.size() + added.size() - 1));
    m_records.append(added);
    endInsertRows();
}

void JournalModel::setCountedAttempt(CountedAttempt counted) {
    if (counted == m_counted)
        return;
    m_counted = counted;
    remark({});
}

void JournalModel::remark(const QList<ResultRecord>& added, QList<int> changed) {
    QList<const ResultRecord*> records;
    records.reserve(m_records.size() + added.size());
    for (const QList<ResultRecord>* list : {&std::as_const(m_records), &added}) {
        for (const ResultRecord& r : *list)
            records.append(&r);
    }
    QList<AttemptMarks> marks = Attempts::mark(records, m_counted);
    for (int row = 0; row < m_records.size(); ++row) {
        if (marks.at(row) != m_marks.value(row))
            changed.append(row);
    }
    m_marks = std::move(marks);
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    // One notice a run of rows: a choice changed over a season's results changes thousands.
    for (qsizetype i = 0; i < changed.size();) {
        qsizetype end = i + 1;
        while (end < changed.size() && changed.at(end) == changed.at(end - 1) + 1)
            ++end;
        emit dataChanged(index(changed.at(i), 0), index(changed.at(end - 1), ColumnCount - 1));
        i = end;
    }
}

// Whether every computer's known results are the first of its new results, that is, the files
// were only appended to; the results beyond them are then the added ones. A known result that
// may have been cut short may read otherwise now that its line is whole, and one may gain the
// marks of its protocol block after it was shown.
bool JournalModel::onlyGrows(const QList<ResultRecord>& records, Growth* growth) const {
    if (records.size() < m_records.size())
        return false;
    QHash<QString, QList<const ResultRecord*>> known;
    for (const ResultRecord& r : m_records)
        known[r.computer].append(&r);
    for (auto& list : known)
        SortByLine(list);

    QHash<QString, qsizetype> matched;
    QList<const ResultRecord*> fresh;
    QHash<QString, QList<const ResultRecord*>> incoming;
    for (const ResultRecord& r : records)
        incoming[r.computer].append(&r);
    for (auto it = incoming.begin(); it != incoming.end(); ++it) {
        auto& list = it.value();
        SortByLine(list);
        const QList<const ResultRecord*> before = known.value(it.key());
        if (before.size() > list.size())
            return false;
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (*before[i] == *list[i])
                continue;
            if (!(before[i]->mayBeCutShort || OnlyNowMarked(*before[i], *list[i])) ||
                before[i]->line != list[i]->line)
                return false;
            growth->completed.append({int(before[i] - m_records.constData()), *list[i]});
        }
        matched.insert(it.key(), before.size());
    }
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        if (!matched.contains(it.key()))
            return false;
    }
    // The added results in the order they came, which is date and time order.
    for (const ResultRecord& r : records) {
        const QList<const ResultRecord*>& before = known[r.computer];
        if (before.isEmpty() || r.line > before.last()->line)
            growth->added.append(r);
    }
    return true;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_records.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    const ResultRecord& r = m_records.at(index.row());
    const AttemptMarks& marks = m_marks.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Computer:
            return r.computer;
        case Pupil:
            return r.pupil;
        case Class:
            return r.className;
        case DateTime:
            return r.when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        case Score:
            return r.score;
        case Grade:
            if (r.mayBeCutShort)
                return QString(QString::number(r.grade) + u'?');
            return r.grade;
        case Seconds:
            return r.seconds;
        case Attempt:
            return AttemptText::cell(marks);
        }
    } else if (role == Qt::TextAlignmentRole && index.column() >= Score &&
               index.column() <= Seconds) {
        return int(Qt::AlignRight | Qt::AlignVCenter);
    } else if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        QStringList why;
        if (r.mayBeCutShort)
            why.append(tr("The last line of the file, with no line end: it may be cut short, a "
                          "grade of 10 read as 1, or have been typed in by hand."));
        const QString attempt = AttemptText::why(marks, m_counted);
        if (!attempt.isEmpty())
            why.append(attempt);
        if (!why.isEmpty())
            return why.join(QLatin1Char('\n'));
    } else if (role == CountedRole) {
        return marks.counted;
    }
    return {};
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Computer:
        return tr("Computer");
    case Pupil:
        return tr("Pupil");
    case Class:
        return tr("Class");
    case DateTime:
        return tr("Date and time");
    case Score:
        return tr("Score of 30");
    case Grade:
        return tr("Grade");
    case Seconds:
        return tr("Seconds used");
    case Attempt:
        return tr("Attempt");
    }
    return {};
}
