#pragma once

// The clocks and summaries every benchmark of this folder measures with, so that the program and
// the floors it is compared with are timed the same way.

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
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

// The process at the other end of the connection to the display: Xvfb, or the Wayland
// compositor. It is the peer of the one unix socket whose peer address is the display's; asking
// the socket rather than looking the server up by name finds the server of this very run, even
// when other servers run beside it. 0 when there is none (the offscreen platform).
inline pid_t DisplayServerPid() {
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files);
    for (const QString& name : fds) {
        const int fd = name.toInt();
        struct stat info {};
        if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode))
            continue;
        sockaddr_un address{};
        socklen_t length = sizeof address;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sun_family != AF_UNIX || length <= offsetof(sockaddr_un, sun_path))
            continue;
        // An abstract address (X's first choice on Linux) starts with a zero byte.
        const char* path = address.sun_path;
        const size_t pathLength = length - offsetof(sockaddr_un, sun_path);
        const QByteArray peer = QByteArray(path, int(pathLength)).replace('\0', '/');
        if (!peer.contains("/.X11-unix/X") && !peer.contains("wayland-"))
            continue;
        ucred credentials{};
        socklen_t credentialsLength = sizeof credentials;
        if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &credentialsLength) == 0 &&
            credentials.pid > 0)
            return credentials.pid;
    }
    return 0;
}

// The CPU time another process has taken since it started, all its threads, user and system;
// -1 when it cannot be read. It is the same clock CpuMs reads for this process, so the two add up
// and compare: the utime and stime of /proc/PID/stat are counted in 10 ms ticks, and a server
// that wakes briefly at each frame is seen there only when a tick happens to fall on it.
inline double ProcessCpuMs(pid_t pid) {
    clockid_t clock{};
    timespec ts{};
    if (pid <= 0 || clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return -1;
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The CPU share of this process and of the display server over a stretch in which the window is
// left to itself: whatever the client's way of painting costs the server is a cost of the
// program too, and a client can look cheap by handing work to the server.
class IdleMeter {
public:
    void Start() {
        server_ = DisplayServerPid();
        wall_ = WallMs();
        cpu_ = CpuMs();
        serverCpu_ = ProcessCpuMs(server_);
    }

    void StopAndPrint() const {
        const double wall = WallMs() - wall_;
        const double cpu = CpuMs() - cpu_;
        const double serverCpu = ProcessCpuMs(server_);
        std::printf("idle_seconds: %.1f\n", wall / 1000);
        std::printf("idle_cpu_percent: %.3f\n", 100.0 * cpu / wall);
        if (serverCpu_ < 0 || serverCpu < 0) {
            std::printf("server_idle_cpu_percent: n/a\n");
            return;
        }
        QFile comm(QStringLiteral("/proc/%1/comm").arg(server_));
        const QByteArray name = comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : "?";
        std::printf("server: %s %d\n", name.constData(), int(server_));
        std::printf("server_idle_cpu_percent: %.3f\n", 100.0 * (serverCpu - serverCpu_) / wall);
    }

private:
    pid_t server_ = 0;
    double wall_ = 0;
    double cpu_ = 0;
    double serverCpu_ = -1;
};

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
