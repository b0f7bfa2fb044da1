#pragma once

// Which generator builds the task for a topic and a chain position. Each generator leaves the
// position of its follow-up (0 when it ends the chain); an answer that earns nothing sets the
// position back to 0, which opens the next slot.
enum class GeneratorId {
    None,
    // Topic 1: reading a heating or cooling graph; positions 0, 3, 5, 7, 9.
    HeatingOrCooling,
    InternalEnergyTrend,
    SectionOfState,
    HeatCapacityState,
    TransitionDuration,
    // Topic 2: the aggregate state at a temperature; position 0, then any other.
    StateAtTemperature,
    SectionAtTemperature,
    // Topic 3: transition temperatures on the graph; position 0, then any other.
    ProcessAtTemperature,
    SectionOfProcess,
    // Topic 4: internal energy when boiling away or condensing; positions 0, 1, 3.
    EnergyChangeSign,
    EnergyChangeJoules,
    EnergyChangeKilojoules,
};

// None for a topic outside 1 to 4 and for a position that has no task in that topic.
GeneratorId GeneratorFor(int topic, int position);

// Runs one generator; the task generators implement it.
class TaskGenerators {
public:
    virtual ~TaskGenerators() = default;
    virtual void Generate(GeneratorId id) = 0;
};
