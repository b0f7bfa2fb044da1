#pragma once

// How a group of pupils did on each kind of task: the teacher's view of which parts of the
// topic need going over again. Pure counting over protocol blocks; the caller chooses the
// blocks, usually with select().

#include "ProtocolBlock.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

struct TaskKindFigures {
    TaskKind kind = TaskKind::Other;
    int pupils = 0;  // distinct pupils (name and class) who met it at least once
    int answers = 0; // answers scored, over all those pupils' tests
    int full = 0;    // points == worth
    int partly = 0;  // 0 < points < worth
    int none = 0;    // points <= 0

    bool operator==(const TaskKindFigures&) const = default;
};

namespace TaskAnalysis {

// One row for each of the twelve kinds in teaching order, met or not, so that the table keeps
// its shape from class to class; a row for Other at the end only when some text was unknown.
QList<TaskKindFigures> analyse(const QList<ProtocolBlock>& blocks);

// The blocks of one class (every class when className is empty) whose date lies from `from` to
// `to`, both included; an invalid date leaves that end open. pupilMatches, when given, is asked
// about each pupil's name, say for the journal's search field.
QList<ProtocolBlock> select(const QList<ProtocolBlock>& blocks, const QString& className,
                            QDate from, QDate to,
                            const std::function<bool(const QString& pupil)>& pupilMatches = {});

} // namespace TaskAnalysis
