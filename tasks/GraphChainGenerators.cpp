/*
 * Builds the five questions about one graph. The first draws the graph kind and shows its picture;
 * the later ones read Pick1 and Word1 from the shared TestState, so neither may change until the
 * chain ends. Pick2 and Word2 belong to the current question and are overwritten by later ones.
 */
#include "GraphChainGenerators.h"

#include "GraphSegments.h"
#include "TaskHelpers.h"

namespace {

// "The picture shows the graph of heating/cooling of a body of some substance. "
QString GraphOfBody(const TaskContext& c) {
    const GraphChainTexts& g = c.texts.graphChain;
    return g.graphOf + c.state.Word1 + g.ofBody;
}

} // namespace

// Must agree with the vertices GraphPictures.cpp draws, 19 pixels to a division: heating DE runs
// from x 98 to 174, 76 / 19 = 4, and cooling BC from 41 to 98, 57 / 19 = 3.
int TransitionDivisions(int graphKind, int transition) {
    // Heating: melting BC 2, boiling DE 4; cooling: solidification DE 2, condensation BC 3.
    if (graphKind == 1)
        return transition == 0 ? 2 : 4;
    return transition == 0 ? 2 : 3;
}

void GenHeatingOrCooling(TaskContext& c) {
    TestState& s = c.state;
    const GraphChainTexts& g = c.texts.graphChain;
    s.Pick1 = static_cast<quint8>(RandomBetween(c.random, 1, 2));
    s.Word1 = g.processStems[s.Pick1 - 1];
    ShowGraphPicture(c, s.Pick1);
    s.TaskText = g.heatingOrCoolingText;
    s.TaskPoints = 1;
    s.HintPenalty = 9;
    SetChoiceTask(s, g.heatingOrCoolingOptions, s.Pick1 == 1 ? 1 : 2);
    s.ChainPos = 3;
}

void GenInternalEnergyTrend(TaskContext& c) {
    TestState& s = c.state;
    const GraphChainTexts& g = c.texts.graphChain;
    s.TaskText = g.energyTrendText;
    s.TaskPoints = 2;
    s.HintPenalty = 8;
    // Heating raises the internal energy, cooling lowers it.
    SetChoiceTask(s, g.energyTrendOptions, s.Pick1 == 1 ? 1 : 2);
    s.ChainPos = 5;
}

void GenSectionOfState(TaskContext& c) {
    TestState& s = c.state;
    const GraphChainTexts& g = c.texts.graphChain;
    s.Pick2 = static_cast<quint8>(RandomBetween(c.random, 1, 3));
    s.Word2 = g.stateGenitives[s.Pick2 - 1];
    s.TaskText = GraphOfBody(c) + g.sectionOfStateAsk + s.Word1 + g.dativeEnding + s.Word2 +
                 QStringLiteral(".");
    s.TaskPoints = 2;
    s.HintPenalty = 6;
    // The same state lies on different segments of the two graphs: solid (Pick2 1) is segment 1,
    // AB, when heating but 5, EF, when cooling.
    SetChoiceTask(s, c.texts.common.segments, SegmentOfState(s.Pick1, s.Pick2));
    s.ChainPos = 7;
}

// Pick2 is 0 for the greatest specific heat and 1 for the smallest. The drawn slopes bear the
// answer out on both graphs: the liquid changes 2 temperature divisions in 2 of time, the gas 3 in
// 2, the solid 3 in 1.
void GenHeatCapacityState(TaskContext& c) {
    TestState& s = c.state;
    const GraphChainTexts& g = c.texts.graphChain;
    s.Pick2 = static_cast<quint8>(c.random.Random(2));
    s.Word2 = g.heatCapacityWords[s.Pick2];
    s.TaskText = GraphOfBody(c) + g.heatCapacityAsk + s.Word2 + QStringLiteral("?");
    s.TaskPoints = 2;
    s.HintPenalty = 4;
    // On both graphs the liquid's segment is the least steep (greatest specific heat) and the
    // solid's the steepest (smallest).
    SetChoiceTask(s, c.texts.common.stateOptions, s.Pick2 == 0 ? 2 : 1);
    s.ChainPos = 9;
}

void GenTransitionDuration(TaskContext& c) {
    TestState& s = c.state;
    const GraphChainTexts& g = c.texts.graphChain;
    s.Pick2 = static_cast<quint8>(RandomBetween(c.random, 2, 5));
    s.Pick3 = static_cast<quint8>(c.random.Random(2));
    // Pick2 is the time one division stands for: boiling on the heating graph at 5 per division
    // gives 4 * 5 = 20.
    s.NumAnswer = static_cast<double>(TransitionDivisions(s.Pick1, s.Pick3) * s.Pick2);
    s.NumTolerance = 0.5;

    // Processes: 0 melting, 1 solidification, 2 boiling, 3 condensation.
    const int process = s.Pick3 * 2 + (s.Pick1 == 1 ? 0 : 1);
    s.Word2 = g.durationWord2[process];
    // Some processes have a complete genitive of their own; for the others it is the stem in Word2
    // plus an ending, and Word3 keeps its old value.
    const bool wholeForms = !g.durationWord3[process].isEmpty();
    if (wholeForms)
        s.Word3 = g.durationWord3[process];
    const QString nominative = s.Word2 + g.durationNominativeEndings[process];
    const QString genitive = wholeForms ? s.Word3 : s.Word2 + g.durationGenitiveEndings[process];

    s.TaskText = GraphOfBody(c) + g.scaleIntro + QString::number(s.Pick2) + g.scaleUnit +
                 g.durationIntro + nominative + g.durationMiddle + genitive + g.durationOutro;
    s.TaskPoints = 3;
    s.AnswerKind = 2;
    s.ChainPos = 0;
}
