/*
 * Asks for a substance's state at a drawn temperature, then for the graph section matching that
 * same temperature. The second question reuses Pick1, Pick2 and PickTemp from the first, so it
 * must follow it with those unchanged.
 */
#include "StateGenerators.h"

#include "GraphSegments.h"
#include "Substances.h"
#include "TaskHelpers.h"

// Keeps clear of both transition temperatures, so the state is unambiguous. With melting at 0 and
// boiling at 100, solid gives -14 to -5, liquid 4 to 98 and gas 110 to 139. The liquid case needs
// the two points more than 5 degrees apart.
int DrawStateTemperature(RandomGenerator& random, int substance, int state) {
    const int melting = MeltingTemp(substance);
    const int boiling = BoilingTemp(substance);
    switch (state) {
    case 1:
        return melting - 5 - random.Random(10);
    case 2:
        return melting + 4 + random.Random(boiling - melting - 5);
    default:
        return boiling + 10 + random.Random(30);
    }
}

void GenStateAtTemperature(TaskContext& c) {
    TestState& s = c.state;
    const StateTexts& t = c.texts.state;
    const CommonTaskTexts& common = c.texts.common;
    s.Pick1 = static_cast<quint8>(RandomBetween(c.random, 1, kSubstanceCount));
    s.Pick2 = static_cast<quint8>(RandomBetween(c.random, 1, 3));
    s.PickTemp = DrawStateTemperature(c.random, s.Pick1, s.Pick2);
    s.TaskText = t.stateAsk + c.texts.substances.names[s.Pick1 - 1] + t.atTemperature +
                 QString::number(s.PickTemp) + t.degreesQuestion;
    s.TaskPoints = 2;
    s.HintPenalty = 5;
    const std::array<QString, 4> options = {common.stateOptions[0], common.stateOptions[1],
                                            common.stateOptions[2], common.cannotSay};
    // Pick2 is 1 to 3, so the fourth option, cannotSay, is never the right one.
    SetChoiceTask(s, options, s.Pick2);
    s.ChainPos = 2;
}

void GenSectionAtTemperature(TaskContext& c) {
    TestState& s = c.state;
    const StateTexts& t = c.texts.state;
    s.Pick3 = static_cast<quint8>(RandomBetween(c.random, 1, 2));
    ShowGraphPicture(c, s.Pick3);
    s.Word2 = c.texts.substances.genitives[s.Pick1 - 1];
    s.TaskText = t.sectionGraphOf + s.Word2 + t.sentenceEnd + t.sectionAsk + s.Word2 + t.equalTo +
                 QString::number(s.PickTemp) + t.degreesQuestion;
    s.TaskPoints = 3;
    SetChoiceTask(s, c.texts.common.segments, SegmentOfState(s.Pick3, s.Pick2));
    s.ChainPos = 0;
}
