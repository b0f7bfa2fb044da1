#pragma once

// Protocol blocks for the journal's tests, with lines as the program writes them: the task
// texts are those the generators make from the edition's texts.

#include "ProtocolBlockCodec.h"
#include "TaskKind.h"

#include <QString>
#include <QStringList>

struct FixtureTask {
    TaskKind kind = TaskKind::HeatingOrCooling;
    int points = 0;
    int worth = 1;
    bool refusedFirst = false; // a typed number was refused once before this answer
};

// A text the kind's generator writes; Other gets one no generator writes.
inline QString FixtureTaskText(const EditionTexts& e, TaskKind kind) {
    const QString water = e.substances.genitives[0] + e.energy.at + e.substances.pronouns[0] +
                          e.energy.blank + e.energy.processWords[0] + e.energy.questionMark;
    switch (kind) {
    case TaskKind::HeatingOrCooling:
        return e.graphChain.heatingOrCoolingText;
    case TaskKind::InternalEnergyTrend:
        return e.graphChain.energyTrendText;
    case TaskKind::StateAtTemperature:
        return e.state.stateAsk + e.substances.names[1] + e.state.atTemperature +
               QStringLiteral("-45") + e.state.degreesQuestion;
    case TaskKind::EnergyChangeSign:
        return e.energy.signAsk + water;
    case TaskKind::EnergyChangeJoules:
        return e.energy.joulesAsk + water;
    case TaskKind::EnergyChangeKilojoules:
        return e.energy.kilojoulesAsk + water;
    default:
        return QStringLiteral("Сколько будет 2 + 2?");
    }
}

struct FixtureBlock {
    const EditionTexts* edition = &RussianTexts();
    QString pupil = QStringLiteral("Иванов Иван (8a)");
    QString dateTime = QStringLiteral("2024-3-1 9:5");
    QString computer = QStringLiteral("PC1");
    QList<FixtureTask> tasks;
    int grade = 5;
    int seconds = 300;
    bool stopped = false;
    bool endedEarly = false;
    bool stoppedByProgram = false; // and not continued
    // Each a stop of the program the test went on after, in seconds: written before the last
    // task, or before the end when there is none.
    QList<qint64> resumedStops;

    int score() const {
        int s = 0;
        for (const FixtureTask& t : tasks)
            s += t.points;
        return s;
    }

    // The block's lines, separator and closing line included, all in the first slot.
    QStringList lines() const {
        const EngineTexts& t = edition->engine;
        QStringList out{edition->results.separator};
        const auto addResumed = [&] {
            for (const qint64 stop : resumedStops)
                out << ProtocolBlockCodec::resumedLine(t, stop);
        };
        for (const FixtureTask& task : tasks) {
            if (&task == &tasks.last())
                addResumed();
            for (int attempt = task.refusedFirst ? 0 : 1; attempt < 2; ++attempt) {
                out << pupil << ProtocolBlockCodec::taskHeading(t, 1)
                    << FixtureTaskText(*edition, task.kind) << t.answerHeading;
                if (attempt == 1)
                    out << QStringLiteral("7")
                        << ProtocolBlockCodec::pointsLine(t, task.points, task.worth);
            }
        }
        if (tasks.isEmpty())
            addResumed();
        if (endedEarly)
            out << t.earlyEndLine;
        if (stopped)
            out << t.interruptedLine;
        if (stoppedByProgram)
            out << t.stoppedLine;
        out << ProtocolBlockCodec::summaryLine(
            t, {pupil, dateTime, computer, grade, score(), seconds});
        out << ProtocolBlockCodec::closingLine();
        return out;
    }
};
