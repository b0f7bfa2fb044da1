// How long the registration screen takes to read a class list of 100 000 names into its names
// list and lay that list out, through the real key press that selects the file. Prints figures;
// the goal is under 0.5 s a file on the project's machines.

#include "EditionTexts.h"
#include "kto_u.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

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

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir folder;
    if (!WriteClassList(folder.filePath(QStringLiteral("a.kl"))) ||
        !WriteClassList(folder.filePath(QStringLiteral("b.kl")))) {
        std::fprintf(stderr, "cannot write the class lists\n");
        return 1;
    }
    QDir::setCurrent(folder.path());

    Tkto kto(QRect(0, 0, 1024, 768), RussianTexts());
    kto.show();
    kto.activateWindow();
    if (!QTest::qWaitForWindowActive(&kto)) {
        std::fprintf(stderr, "the screen did not become active\n");
        return 1;
    }
    auto* files = kto.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    auto* names = kto.findChild<QListWidget*>(QStringLiteral("ListBox1"));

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
