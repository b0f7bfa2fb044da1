#include "TransitionGenerators.h"

#include "GraphSegments.h"
#include "Substances.h"
#include "TaskHelpers.h"

namespace {

// The two sentences both questions share, naming the substance and its temperature.
QString GraphAndTemperature(const TaskContext& c) {
    const TestState& s = c.state;
    const TransitionTexts& t = c.texts.transition;
    return t.graphOf + s.Word1 + t.sentenceEnd + t.momentTemperature + s.Word1 + t.equals +
           QString::number(TransitionTemps[s.Pick2][s.Pick3]) + t.degreesC;
}

// Option of the process at a transition temperature: melting and boiling on the heating graph,
// solidification and condensation on the cooling graph.
int ProcessOption(int graphKind, int transition) {
    return (transition - 1) * 2 + graphKind;
}

} // namespace

void GenProcessAtTemperature(TaskContext& c) {
    TestState& s = c.state;
    s.Pick1 = static_cast<quint8>(RandomBetween(c.random, 1, 2));
    ShowGraphPicture(c, s.Pick1);
    s.Pick2 = static_cast<quint8>(RandomBetween(c.random, 1, 2));
    s.Pick3 = static_cast<quint8>(RandomBetween(c.random, 1, kSubstanceCount));
    s.Word1 = c.texts.substances.genitives[s.Pick3 - 1];
    s.TaskText = GraphAndTemperature(c) + c.texts.transition.processAsk;
    s.TaskPoints = 3;
    s.HintPenalty = 5;
    SetChoiceTask(s, c.texts.transition.processOptions, ProcessOption(s.Pick1, s.Pick2));
    s.ChainPos = 3;
}

void GenSectionOfProcess(TaskContext& c) {
    TestState& s = c.state;
    s.TaskText = GraphAndTemperature(c) + c.texts.transition.sectionAsk;
    s.TaskPoints = 2;
    SetChoiceTask(s, c.texts.common.segments, SegmentOfTransition(s.Pick1, s.Pick2));
    s.ChainPos = 0;
}
