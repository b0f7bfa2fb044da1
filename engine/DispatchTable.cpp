/*
 * Looks up the generator for a topic and chain position from fixed cases, without any state.
 */
#include "DispatchTable.h"

GeneratorId GeneratorFor(int topic, int position) {
    switch (topic) {
    case 1:
        switch (position) {
        case 0:
            return GeneratorId::HeatingOrCooling;
        case 3:
            return GeneratorId::InternalEnergyTrend;
        case 5:
            return GeneratorId::SectionOfState;
        case 7:
            return GeneratorId::HeatCapacityState;
        case 9:
            return GeneratorId::TransitionDuration;
        // Positions between the listed ones, such as 4, have no task here.
        default:
            return GeneratorId::None;
        }
    case 2:
        // Only 0 is told apart: position 7, or even -1, gives SectionAtTemperature and not None,
        // unlike topics 1 and 4.
        return position == 0 ? GeneratorId::StateAtTemperature
                             : GeneratorId::SectionAtTemperature;
    case 3:
        return position == 0 ? GeneratorId::ProcessAtTemperature : GeneratorId::SectionOfProcess;
    case 4:
        switch (position) {
        case 0:
            return GeneratorId::EnergyChangeSign;
        case 1:
            return GeneratorId::EnergyChangeJoules;
        case 3:
            return GeneratorId::EnergyChangeKilojoules;
        default:
            return GeneratorId::None;
        }
    default:
        return GeneratorId::None;
    }
}
