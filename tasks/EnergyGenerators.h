#pragma once

#include "TaskContext.h"

// Topic 4: the internal energy of a substance that boils away or condenses. Position 0 draws
// the substance (Pick1, genitive in Word1, pronoun in Word3) and the process (Pick2: 0 boiling
// away, 1 condensation; its noun in Word2) for the whole chain and asks whether the energy
// grows; positions 1 and 3 ask by how much, in joules for 1 kg and in kilojoules for 2 kg.
void GenEnergyChangeSign(TaskContext& context);
void GenEnergyChangeJoules(TaskContext& context);
void GenEnergyChangeKilojoules(TaskContext& context);
