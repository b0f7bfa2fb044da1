// How long the registration screen takes to read a class list of 100 000 names into its names
// list and lay that list out, through the real key press that selects the file. Prints figures;
// the goal is under 0.5 s a file on the project's machines.
//
// bench_class_list --list enormous|crowd reads once, in a process of its own so that the peak is
// that list's: a list of one 7.9 MB line, or of 400 000 short names, both under the size cap.
// It prints the time from the key press to the names list painted, the peak memory, and the
// memory before the file was chosen and after the pupil left the screen (goal: within 10 MB).

#include "EditionTexts.h"
#include "NamesList.h"
#include "OpenedFolder.h"
#include "kto_u.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Shows the registration screen as the pupil meets it: in front and active.
bool Open(Tkto& kto) {
    kto.show();
    kto.activateWindow();
    if (QTest::qWaitForWindowActive(&kto))
        return true;
    std::fprintf(stderr, "the screen did not become active\n");
    return false;
}

constexpr int Names = 100000;
constexpr int Rounds = 6;

bool WriteClassList(const QString& path) {
    // "Фамилия Имя " in Windows-1251, then the line number.
    const QByteArray name("\xD4\xE0\xEC\xE8\xEB\xE8\xFF \xC8\xEC\xFF ");
    QByteArray bytes;
    for (int i = 1; i <= Names; ++i)
        bytes += name + QByteArray::number(i) + "\r\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 where there is none.
long StatusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    }
    return 0;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One list under the size cap that once froze the screens: read once, shown, then left.
int OneList(const QString& kind) {
    QByteArray bytes;
    if (kind == QLatin1String("enormous")) {
        bytes = QByteArray(7900 * 1024, '\xE0'); // "а" again and again, one line
        bytes += "\r\n";
    } else {
        for (int i = 1; i <= 400000; ++i)
            bytes += "\xC8\xEC\xFF " + QByteArray::number(i) + "\r\n"; // "Имя 1"
    }
    QTemporaryDir folder;
    if (!WriteBytes(folder.filePath(QStringLiteral("a.kl")), bytes)) {
        std::fprintf(stderr, "cannot write the class list\n");
        return 1;
    }
    const qsizetype fileSize = bytes.size();
    bytes.clear();
    bytes.squeeze();
    Tkto kto(QRect(0, 0, 1024, 768), RussianTexts(),
             std::make_shared<const OpenedFolder>(folder.path()));
    if (!Open(kto))
        return 1;
    auto* files = kto.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    auto* names = kto.findChild<NamesList*>(QStringLiteral("ListBox1"));
    QCoreApplication::processEvents();
    const long before = StatusKb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(files, Qt::Key_Down);
    names->viewport()->repaint();
    QCoreApplication::processEvents();
    const double shownMs = timer.nsecsElapsed() / 1e6;
    const int offered = names->count();
    timer.restart();
    kto.close();
    QCoreApplication::processEvents();
    const double leftMs = timer.nsecsElapsed() / 1e6;
    const long after = StatusKb("VmRSS");
    std::printf("list: %s, %lld bytes, %d names offered\n", qPrintable(kind),
                static_cast<long long>(fileSize), offered);
    std::printf("selected, read, laid out and painted: %.1f ms\n", shownMs);
    std::printf("screen closed, its memory given back: %.1f ms\n", leftMs);
    std::printf("peak memory: %ld kB\n", StatusKb("VmHWM"));
    std::printf("memory before choosing: %ld kB, after the pupil left: %ld kB, kept: %ld kB\n",
                before, after, after - before);
#ifdef __GLIBC__
    // For the reader of the figures: how much of what is kept the allocator merely holds on to.
    ::malloc_trim(0);
    std::printf("after the allocator gave back its free memory: %ld kB\n", StatusKb("VmRSS"));
#endif
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--list") == 0)
        return OneList(QString::fromLocal8Bit(argv[2]));

    QTemporaryDir folder;
    if (!WriteClassList(folder.filePath(QStringLiteral("a.kl"))) ||
        !WriteClassList(folder.filePath(QStringLiteral("b.kl")))) {
        std::fprintf(stderr, "cannot write the class lists\n");
        return 1;
    }
    Tkto kto(QRect(0, 0, 1024, 768), RussianTexts(),
             std::make_shared<const OpenedFolder>(folder.path()));
    if (!Open(kto))
        return 1;
    auto* files = kto.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    auto* names = kto.findChild<NamesList*>(QStringLiteral("ListBox1"));

    // The first file is read once before timing; then every key press moves to the other file
    // and reads a whole list.
    QElapsedTimer coldTimer;
    coldTimer.start();
    QTest::keyClick(files, Qt::Key_Down);
    names->viewport()->repaint();
    const double coldMs = coldTimer.nsecsElapsed() / 1e6;
    std::vector<double> readMs, shownMs;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(files, round % 2 == 0 ? Qt::Key_Down : Qt::Key_Up);
        const double read = timer.nsecsElapsed() / 1e6;
        names->viewport()->repaint();
        QCoreApplication::processEvents();
        const double shown = timer.nsecsElapsed() / 1e6;
        if (names->count() != Names || files->currentRow() != (round % 2 == 0 ? 1 : 0)) {
            std::fprintf(stderr, "round %d read %d names\n", round, int(names->count()));
            return 1;
        }
        readMs.push_back(read);
        shownMs.push_back(shown);
    }
    std::sort(readMs.begin(), readMs.end());
    std::sort(shownMs.begin(), shownMs.end());
    std::printf("class list of %d names, %d rounds\n", Names, Rounds);
    std::printf("first read after start-up, laid out and painted: %.1f ms\n", coldMs);
    std::printf("read into the names list: min %.1f ms, median %.1f ms, max %.1f ms\n",
                readMs.front(), readMs[Rounds / 2], readMs.back());
    std::printf("read, laid out and painted: min %.1f ms, median %.1f ms, max %.1f ms\n",
                shownMs.front(), shownMs[Rounds / 2], shownMs.back());
    return 0;
}
