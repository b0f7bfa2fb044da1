/*
 * Gives the milliseconds since Windows started, which setting the clock does not change.
 */
#include "Uptime.h"

#include <windows.h>

namespace Uptime {

std::chrono::milliseconds Now() {
    return std::chrono::milliseconds(static_cast<long long>(GetTickCount64()));
}

} // namespace Uptime
