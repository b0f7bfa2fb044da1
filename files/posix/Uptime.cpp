#include "Uptime.h"

#include <time.h>

namespace Uptime {

std::chrono::milliseconds Now() {
#ifdef CLOCK_BOOTTIME
    const clockid_t clock = CLOCK_BOOTTIME;
#else
    // Other systems' monotonic clocks may stand still while the computer sleeps: a sleep is
    // then neither counted nor seen.
    const clockid_t clock = CLOCK_MONOTONIC;
#endif
    timespec t{};
    ::clock_gettime(clock, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::nanoseconds(t.tv_nsec));
}

} // namespace Uptime
