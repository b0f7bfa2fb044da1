/*
 * Turns a generator id into a call: a switch picks the matching free function, which then runs on
 * the one context the set keeps, so a follow-up task finds the picks its first task left in the
 * shared state.
 */
#include "TaskGeneratorSet.h"

#include "EnergyGenerators.h"
#include "GraphChainGenerators.h"
#include "StateGenerators.h"
#include "TransitionGenerators.h"

namespace {

using Generator = void (*)(TaskContext&);

Generator GeneratorOf(GeneratorId id) {
    switch (id) {
    case GeneratorId::HeatingOrCooling:
        return GenHeatingOrCooling;
    case GeneratorId::InternalEnergyTrend:
        return GenInternalEnergyTrend;
    case GeneratorId::SectionOfState:
        return GenSectionOfState;
    case GeneratorId::HeatCapacityState:
        return GenHeatCapacityState;
    case GeneratorId::TransitionDuration:
        return GenTransitionDuration;
    case GeneratorId::StateAtTemperature:
        return GenStateAtTemperature;
    case GeneratorId::SectionAtTemperature:
        return GenSectionAtTemperature;
    case GeneratorId::ProcessAtTemperature:
        return GenProcessAtTemperature;
    case GeneratorId::SectionOfProcess:
        return GenSectionOfProcess;
    case GeneratorId::EnergyChangeSign:
        return GenEnergyChangeSign;
    case GeneratorId::EnergyChangeJoules:
        return GenEnergyChangeJoules;
    case GeneratorId::EnergyChangeKilojoules:
        return GenEnergyChangeKilojoules;
    case GeneratorId::None:
        break;
    }
    // Reached for None and for a value that matches no case; the null makes Generate return
    // without touching the test state.
    return nullptr;
}

} // namespace

void TaskGeneratorSet::Generate(GeneratorId id) {
    if (const Generator generator = GeneratorOf(id))
        generator(context_);
}
