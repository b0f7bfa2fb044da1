#pragma once

// Which of the program's twelve task generators made a task, told from the task's text as the
// protocol holds it. The texts are built from the edition's own texts the way the generators
// build them, so a changed edition text changes what is recognised with it.

#include "EditionTexts.h"

#include <QString>
#include <QStringView>

#include <array>

// In the order a test teaches them: the four topics, each chain from its first task on.
enum class TaskKind {
    // Reading a heating or cooling graph.
    HeatingOrCooling,
    InternalEnergyTrend,
    SectionOfState,
    HeatCapacityState,
    TransitionDuration,
    // The state of matter at a temperature.
    StateAtTemperature,
    SectionAtTemperature,
    // The process at a melting or boiling temperature.
    ProcessAtTemperature,
    SectionOfProcess,
    // Internal energy when a substance boils away or condenses.
    EnergyChangeSign,
    EnergyChangeJoules,
    EnergyChangeKilojoules,
    // A text no generator of either edition writes: edited by hand, or of another program.
    Other,
};

namespace TaskKinds {

inline constexpr int Count = int(TaskKind::Other) + 1;

// Every kind in teaching order, Other last.
std::array<TaskKind, Count> all();

TaskKind classify(const EditionTexts& edition, QStringView taskText);

// A short name for the teacher, in English as a script reads it and in the teacher's language.
const char* nameSource(TaskKind kind);
QString name(TaskKind kind);

} // namespace TaskKinds
