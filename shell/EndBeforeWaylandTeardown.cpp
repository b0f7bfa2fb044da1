#include "EndBeforeWaylandTeardown.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void EndBeforeWaylandTeardown(int status) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitized build's leak check runs at exit, which _Exit skips.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}
