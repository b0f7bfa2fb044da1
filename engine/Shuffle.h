#pragma once

#include "RandomGenerator.h"

#include <QtGlobal>

// Shuffles items[0] to items[count - 1] in place: two passes of count swaps, each swap between
// two different positions. Counts 0 and 1 leave the items as they are.
void Shuffle(RandomGenerator& random, quint8 count, quint8* items);
