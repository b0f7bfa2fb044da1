#include "TaskGeneratorSet.h"

#include "GraphChainGenerators.h"

void TaskGeneratorSet::Generate(GeneratorId id) {
    using Generator = void (*)(TaskContext&);
    Generator generator = nullptr;
    switch (id) {
    case GeneratorId::HeatingOrCooling:
        generator = GenHeatingOrCooling;
        break;
    case GeneratorId::InternalEnergyTrend:
        generator = GenInternalEnergyTrend;
        break;
    case GeneratorId::SectionOfState:
        generator = GenSectionOfState;
        break;
    case GeneratorId::HeatCapacityState:
        generator = GenHeatCapacityState;
        break;
    case GeneratorId::TransitionDuration:
        generator = GenTransitionDuration;
        break;
    default:
        break;
    }
    if (generator)
        generator(context_);
}
