#pragma once

// The clocks and summaries every benchmark of this folder measures with, so that the program and
// the floors it is compared with are timed the same way.

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

inline double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

inline double WallMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A field of /proc/self/status, such as "VmHWM:" for the peak memory.
inline QByteArray Status(const char* field) {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return "?";
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).simplified();
    return "?";
}

inline double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

inline double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

} // namespace bench
