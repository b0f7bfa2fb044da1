#include "CountScale.h"

#include <QtGlobal>

// For a highest count of 23 and 10 steps, 24 is needed: steps 1 and 2 take 24 and 12 ticks' worth,
// step 5 reaches 25 in five.
CountScale CountScale::forHighest(int highest, int maxSteps) {
    const qint64 need = qint64(qMax(highest, 0)) + 1;
    maxSteps = qMax(maxSteps, 1); // one step always reaches: the loop ends

    for (qint64 power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            const qint64 step = power * factor;
            const qint64 top = (need + step - 1) / step * step;
            if (top / step <= maxSteps)
                return CountScale{int(top), int(step)};
        }
    }
}
