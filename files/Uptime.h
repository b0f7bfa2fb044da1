#pragma once

#include <chrono>

namespace Uptime {

// Milliseconds since the computer started, the time it slept included; never goes back and
// never jumps when someone sets the clock. On Linux CLOCK_BOOTTIME (CLOCK_MONOTONIC, which
// std::chrono::steady_clock and QElapsedTimer read, stands still while the computer sleeps),
// on Windows GetTickCount64 (QueryPerformanceCounter's count is not promised to go on through
// sleep). Resolution 1 ms on Linux, 10 to 16 ms on Windows. Safe to call from any thread.
std::chrono::milliseconds Now();

} // namespace Uptime
