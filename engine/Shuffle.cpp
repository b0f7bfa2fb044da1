/*
 * Swaps random pairs in place, returning early below two items, where the redraw for a different
 * partner could never end.
 */
#include "Shuffle.h"

#include <utility>

void Shuffle(RandomGenerator& random, quint8 count, quint8* items) {
    if (count < 2)
        return;
    for (int pass = 0; pass < 2; ++pass) {
        for (int swap = 0; swap < count; ++swap) {
            const int i = random.Random(count);
            int j;
            do {
                j = random.Random(count);
            } while (j == i);
            std::swap(items[i], items[j]);
        }
    }
}
