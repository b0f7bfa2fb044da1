// How long the journal takes over a full classroom season: 100 000 results lines in 50 results
// files, read and parsed, then read, parsed and shown in the window (table sorted, chart drawn,
// the window painted). Also what following the folder costs: a look that finds nothing new and
// one that finds a line appended, and the teacher's workbook of all the results, a sheet a
// class. Prints figures; the goals are under 1 s for the window and under 2 s for the workbook.

#include "ClassRosters.h"
#include "ClassSheets.h"
#include "CsvWriter.h"
#include "JournalWindow.h"
#include "ResultsFolder.h"
#include "XlsxExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int Files = 50;
constexpr int LinesPerFile = 2000;
constexpr int Rounds = 7;

QString Line(int file, int line) {
    const int score = (file * 7 + line * 13) % 31;
    const int grade = std::min(10, score / 3);
    const QString pupil = QStringLiteral("Ученик%1 Фамилия%2 (%3)")
                              .arg(line % 30)
                              .arg(file)
                              .arg(QString::number(5 + line % 7) + QChar(0x0410 + file % 3));
    const QString when = QStringLiteral("2024-%1-%2 %3:%4")
                             .arg(1 + line % 12)
                             .arg(1 + line % 28)
                             .arg(8 + line % 8)
                             .arg(line % 60);
    // Half the computers run the Belarusian edition.
    if (file % 2)
        return pupil + QLatin1Char(' ') + when +
               QStringLiteral("; бал:%1 з 30; час:%2 з 600; адзнака:%3")
                   .arg(score)
                   .arg(60 + line % 540)
                   .arg(grade);
    return pupil + QLatin1Char(' ') + when +
           QStringLiteral("; балл:%1 из 30; время:%2 из 600; оценка:%3")
               .arg(score)
               .arg(60 + line % 540)
               .arg(grade);
}

bool WriteFolder(const QString& path) {
    QStringEncoder encoder("windows-1251");
    for (int f = 0; f < Files; ++f) {
        QByteArray bytes;
        for (int l = 0; l < LinesPerFile; ++l)
            bytes += encoder.encode(Line(f, l)) + "\r\n";
        QFile file(path + QStringLiteral("/PC%1").arg(f, 2, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// CPU time of all the process's threads: the window reads the folder on a worker thread.
double CpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct Figures {
    std::vector<double> ms;
    void add(const QElapsedTimer& t) { ms.push_back(t.nsecsElapsed() / 1e6); }
    void add(double milliseconds) { ms.push_back(milliseconds); }
    double median() {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    double max() { return *std::max_element(ms.begin(), ms.end()); }
};

void Print(const char* what, Figures& f) {
    std::printf("%-46s median %8.1f ms, max %8.1f ms (%zu rounds)\n", what, f.median(), f.max(),
                f.ms.size());
}

QString LoadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !WriteFolder(dir.path())) {
        std::fprintf(stderr, "bench_journal: cannot write the folder\n");
        return 1;
    }
    const QString loadBefore = LoadAverage();

    QTemporaryDir out;
    Figures readParse, readParseCpu, shown, shownCpu, idleLook, appendedLook, csv, xlsx;
    qsizetype results = 0;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer t;
        t.start();
        double cpu = CpuMs();
        ResultsFolder folder(dir.path());
        const FolderScan scan = folder.scan();
        readParse.add(t);
        readParseCpu.add(CpuMs() - cpu);
        results = scan.records.size();

        t.start();
        const QByteArray bytes = CsvWriter::document(scan.records);
        csv.add(t);

        // As the teacher's export makes it: the class lists read, the sheets arranged, written.
        t.start();
        const QString workbook = out.filePath(QStringLiteral("journal.xlsx"));
        if (!XlsxExport::write(workbook, ClassSheets::arrange(scan.records,
                                                              ClassRosters::read(dir.path()))))
            return 1;
        xlsx.add(t);

        t.start();
        const FolderScan again = folder.scan();
        idleLook.add(t);

        QFile pc(dir.path() + QStringLiteral("/PC00"));
        if (!pc.open(QIODevice::Append) ||
            pc.write(QStringEncoder("windows-1251").encode(Line(0, round)) + "\r\n") < 0)
            return 1;
        pc.close();
        t.start();
        const FolderScan grown = folder.scan();
        appendedLook.add(t);
        if (bytes.isEmpty() || again.changed || !grown.changed)
            return 1;
    }

    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer t;
        t.start();
        const double cpu = CpuMs();
        JournalWindow window(dir.path());
        window.show();
        QEventLoop loop;
        QObject::connect(&window, &JournalWindow::scanShown, &loop, &QEventLoop::quit);
        loop.exec();
        window.grab(); // painted: the table's visible rows, the chart, the status bar
        shown.add(t);
        shownCpu.add(CpuMs() - cpu);
        if (window.model().rowCount() < LinesPerFile * Files)
            return 1;
    }

    std::printf("journal benchmark: %d files, %lld results lines, load average %s before and %s "
                "after, %d cores\n",
                Files, static_cast<long long>(results), qPrintable(loadBefore),
                qPrintable(LoadAverage()), QThread::idealThreadCount());
    Print("read and parsed, wall:", readParse);
    Print("read and parsed, CPU:", readParseCpu);
    Print("read, parsed and shown in the window, wall:", shown);
    Print("read, parsed and shown in the window, CPU:", shownCpu);
    Print("CSV of all results written (in memory):", csv);
    Print("workbook of all results written (.xlsx):", xlsx);
    Print("a look at the folder, nothing new:", idleLook);
    Print("a look at the folder, one line appended:", appendedLook);
    return 0;
}
