/*
 * Builds a chain of three linked questions on the heat of vaporization. The first draws substance
 * and process into the shared TestState; the other two draw nothing and reuse its picks and words,
 * so they make sense only after it. ChainPos names the follow-up's position, and 0 closes the
 * chain.
 */
#include "EnergyGenerators.h"

#include "Substances.h"
#include "TaskHelpers.h"

namespace {

// "... 1 kg of water when it boils away?": the ending all three questions share.
QString SubstanceAndProcess(const TaskContext& c) {
    const TestState& s = c.state;
    const EnergyTexts& t = c.texts.energy;
    return s.Word1 + t.at + s.Word3 + t.blank + s.Word2 + t.questionMark;
}

} // namespace

void GenEnergyChangeSign(TaskContext& c) {
    TestState& s = c.state;
    const EnergyTexts& t = c.texts.energy;
    // Pick1 counts from 1, hence the - 1 for the text lists, while VaporizationHeats is indexed
    // with Pick1 itself.
    s.Pick1 = static_cast<quint8>(RandomBetween(c.random, 1, kSubstanceCount));
    s.Word1 = c.texts.substances.genitives[s.Pick1 - 1];
    s.Word3 = c.texts.substances.pronouns[s.Pick1 - 1];
    s.Pick2 = static_cast<quint8>(c.random.Random(2));
    s.Word2 = t.processWords[s.Pick2];
    s.TaskText = t.signAsk + SubstanceAndProcess(c);
    s.TaskPoints = 2;
    s.HintPenalty = 10;
    // Boiling away takes in the heat of vaporization, condensation gives it back.
    SetChoiceTask(s, t.signOptions, s.Pick2 == 0 ? 2 : 1);
    s.ChainPos = 1;
}

void GenEnergyChangeJoules(TaskContext& c) {
    TestState& s = c.state;
    s.TaskText = c.texts.energy.joulesAsk + SubstanceAndProcess(c);
    s.NumAnswer = static_cast<double>(VaporizationHeats[s.Pick1]);
    s.NumTolerance = 1.0;
    s.TaskPoints = 4;
    s.HintPenalty = 8;
    s.AnswerKind = 2;
    s.ChainPos = 3;
}

void GenEnergyChangeKilojoules(TaskContext& c) {
    TestState& s = c.state;
    s.TaskText = c.texts.energy.kilojoulesAsk + SubstanceAndProcess(c);
    // For 2 kg, in kilojoules: a heat of 2260000 J/kg gives 2 * 2260 = 4520.
    s.NumAnswer = static_cast<double>(2 * (VaporizationHeats[s.Pick1] / 1000));
    s.NumTolerance = 1.0;
    s.TaskPoints = 4;
    s.AnswerKind = 2;
    s.ChainPos = 0;
}
