/*
 * Counts answers by kind of task and picks the blocks to count. Usually select narrows the blocks
 * first and analyse then makes one pass over the result. Both work only on their arguments and
 * keep nothing between calls.
 */
#include "TaskAnalysis.h"

#include <QSet>

#include <array>

namespace TaskAnalysis {

QList<TaskKindFigures> analyse(const QList<ProtocolBlock>& blocks) {
    std::array<TaskKindFigures, TaskKinds::Count> rows{};
    std::array<QSet<QString>, TaskKinds::Count> pupils;
    for (const ProtocolBlock& block : blocks) {
        // The zero character keeps name and class apart in the key: without it "Ann1" of "0A" and
        // "Ann" of "10A" would both be "Ann10A" and count as one pupil.
        const QString pupil = block.pupil + QChar(0) + block.className;
        for (const ProtocolTask& task : block.tasks) {
            const size_t k = size_t(task.kind);
            pupils[k].insert(pupil);
            TaskKindFigures& row = rows[k];
            ++row.answers;
            // Tested before full, so 0 points of a task worth 0 count as none. Of a worth of 3, 2
            // points are partly and 3 full.
            if (task.points <= 0)
                ++row.none;
            else if (task.points >= task.worth)
                ++row.full;
            else
                ++row.partly;
        }
    }
    QList<TaskKindFigures> table;
    for (const TaskKind kind : TaskKinds::all()) {
        TaskKindFigures row = rows[size_t(kind)];
        row.kind = kind;
        row.pupils = int(pupils[size_t(kind)].size());
        if (kind != TaskKind::Other || row.answers > 0)
            table.append(row);
    }
    return table;
}

QList<ProtocolBlock> select(const QList<ProtocolBlock>& blocks, const QString& className,
                            QDate from, QDate to,
                            const std::function<bool(const QString& pupil)>& pupilMatches) {
    QList<ProtocolBlock> chosen;
    for (const ProtocolBlock& block : blocks) {
        const QDate day = block.when.date();
        if (!className.isEmpty() && block.className != className)
            continue;
        if ((from.isValid() && day < from) || (to.isValid() && day > to))
            continue;
        if (pupilMatches && !pupilMatches(block.pupil))
            continue;
        chosen.append(block);
    }
    return chosen;
}

} // namespace TaskAnalysis
