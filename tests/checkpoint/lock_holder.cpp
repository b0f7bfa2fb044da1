// A process that takes the lock of a file in a folder, says "locked" on its standard output and
// then runs until its standard input ends or it is killed: another program run holding its
// checkpoint's lock, as a test needs it.

#include "OpenedFolder.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const OpenedFolder folder(QString::fromLocal8Bit(argv[1]));
    const OpenedFolder::TakenLock taken = folder.TakeLock(QString::fromLocal8Bit(argv[2]));
    if (taken.taken != OpenedFolder::LockTaken::Taken)
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
