// How long the journal takes over a full classroom season: 100 000 results lines in 50 results
// files, read and parsed, then read, parsed and shown in the window (table sorted, chart drawn,
// the window painted). Also what following the folder costs: a look that finds nothing new and
// one that finds a line appended, and the teacher's workbook of all the results, a sheet a
// class. Then the analysis of tasks over a protocol file of 5 000 tests, their task texts made by
// the program's own generators: read, parsed and counted. Prints figures; the goals are under 1 s
// for the window, under 2 s for the workbook and under 1 s for the analysis.

#include "ClassRosters.h"
#include "ClassSheets.h"
#include "CsvWriter.h"
#include "JournalWindow.h"
#include "ProtocolBlockCodec.h"
#include "ProtocolReader.h"
#include "ResultsFolder.h"
#include "TaskAnalysis.h"
#include "TaskGeneratorSet.h"
#include "Windows1251.h"
#include "XlsxExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// 50 files of 2000 lines make the 100 000 results. The window check at the end multiplies the same
// two constants, so both can be changed here alone.
constexpr int Files = 50;
constexpr int LinesPerFile = 2000;
// An odd count, so that the median is a measured round: with seven samples sorted, index 7 / 2 = 3
// is the fourth, with three on either side.
constexpr int Rounds = 7;

// Everything in a line follows from the two numbers, so each run measures the same text. Line(1,
// 2) has the score (7 + 26) % 31 = 2, the grade 2 / 3 = 0 and the class 7Б. The score stays within
// 0 to 30, the grade within 0 to 10. Seven year numbers and three letters give 21 class names over
// the whole folder.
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
    for (int f = 0; f < Files; ++f) {
        QByteArray bytes;
        for (int l = 0; l < LinesPerFile; ++l)
            bytes += Windows1251::Encode(Line(f, l)) + "\r\n";
        // Two digits with a leading zero, PC00 to PC49. The rounds below append to PC00 by that
        // name.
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
    // Seconds and microseconds are both brought to milliseconds: 1 s and 250 000 us give 1250. The
    // figure counts from the start of the process, so callers use the difference of two readings.
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// One sample a round, in milliseconds. The median and the maximum need at least one sample.
struct Figures {
    std::vector<double> ms;
    void add(const QElapsedTimer& t) { ms.push_back(t.nsecsElapsed() / 1e6); }
    void add(double milliseconds) { ms.push_back(milliseconds); }
    double median() {
        // Sorts the samples in place, so the order of the rounds is lost afterwards; this is also
        // why Print takes its figures by a non-const reference.
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    double max() { return *std::max_element(ms.begin(), ms.end()); }
};

void Print(const char* what, Figures& f) {
    std::printf("%-46s median %8.1f ms, max %8.1f ms (%zu rounds)\n", what, f.median(), f.max(),
                f.ms.size());
}

constexpr int ProtocolBlocks = 5000;

// The generators draw their graphs on a screen; here nobody looks.
class NoScreen : public TestScreen {
public:
    void ShowPupilLabel(const QString&) override {}
    void ShowTimeLeft(int) override {}
    void ShowStatus(int, int, int) override {}
    void ClearStatusBars() override {}
    void ClearAnswerArea() override {}
    void ShowTask(const TestState&) override {}
    void BringToFront() override {}
    void LoadDefaultPicture(const QString&) override {}
    void ResetIllustration() override {}
    void ShowGraphPicture(int) override {}
    void ShowNotice(const QString&) override {}
    // A question gets the answer no at once, so that generating never waits for anyone.
    bool AskYesNo(const QString&) override { return false; }
    void ReportInvalidNumber(const QString&) override {}
    void ShowResults(const QString&) override {}
};

// Blocks as the engine writes them: the four topics' chains, each followed while the answers
// earn points, half the tests in each edition.
bool WriteProtocol(const QString& folder) {
    // Twelve different generators in all; the check on the analysis table below expects one row
    // for each, so a generator added or removed here changes that number too.
    const QList<QList<GeneratorId>> chains{
        {GeneratorId::HeatingOrCooling, GeneratorId::InternalEnergyTrend,
         GeneratorId::SectionOfState, GeneratorId::HeatCapacityState,
         GeneratorId::TransitionDuration},
        {GeneratorId::StateAtTemperature, GeneratorId::SectionAtTemperature},
        {GeneratorId::ProcessAtTemperature, GeneratorId::SectionOfProcess},
        {GeneratorId::EnergyChangeSign, GeneratorId::EnergyChangeJoules,
         GeneratorId::EnergyChangeKilojoules}};
    QByteArray bytes;
    // One state and one random sequence run through all the blocks, while the generator set is
    // made anew for each block, because it is bound to the texts of one edition.
    TestState state;
    RandomGenerator random;
    // A fixed seed, so that every run writes and analyses the same protocol.
    random.Seed(2024);
    NoScreen screen;
    for (int b = 0; b < ProtocolBlocks; ++b) {
        const EditionTexts& texts = b % 2 ? BelarusianTexts() : RussianTexts();
        TaskGeneratorSet generators({state, random, texts, screen});
        const QString pupil = QStringLiteral("Ученик%1 Фамилия%2 (%3)")
                                  .arg(b % 30)
                                  .arg(b % 7)
                                  .arg(QString::number(5 + b % 7) + QChar(0x0410 + b % 3));
        QStringList lines;
        int score = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            // Each test goes through all four chains, and the starting chain moves on with the
            // block: block 0 takes chains 1, 2, 3, 0 and block 1 takes 2, 3, 0, 1.
            for (const GeneratorId id : chains[(slot + b) % 4]) {
                generators.Generate(id);
                // This stands inside the chain's loop, so the pupil's line precedes every task of
                // the first slot, follow-ups included, and no task of the other slots.
                if (slot == 1)
                    lines << pupil;
                // Only a draw of zero makes the answer wrong. The draw comes from the generators'
                // own random sequence, so adding or moving one changes all the tasks after it.
                const bool right = random.Random(3) != 0;
                const int points = right ? state.TaskPoints : 0;
                score += points;
                // The text and the points are copied out of the shared state now, before the next
                // Generate fills it again.
                lines << ProtocolBlockCodec::taskHeading(texts.engine, slot) << state.TaskText
                      << texts.engine.answerHeading << QStringLiteral("12")
                      << ProtocolBlockCodec::pointsLine(texts.engine, points, state.TaskPoints);
                // A wrong answer ends this chain only; the test goes on with the next slot.
                if (!right)
                    break;
            }
        }
        lines << ProtocolBlockCodec::summaryLine(texts.engine, {pupil,
                                                                QStringLiteral("2024-%1-%2 %3:%4")
                                                                    .arg(1 + b % 12)
                                                                    .arg(1 + b % 28)
                                                                    .arg(8 + b % 8)
                                                                    .arg(b % 60),
                                                                QStringLiteral("PC%1").arg(b % 50),
                                                                score / 3, score, 60 + b % 540});
        for (const QString& line : ProtocolBlockCodec::frame(texts.results.separator, lines))
            bytes += Windows1251::Encode(line) + "\r\n";
    }
    QFile file(folder + QStringLiteral("/Protokol"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString LoadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // The first three fields are the averages over 1, 5 and 15 minutes; the process counts after
    // them are left out.
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

} // namespace

int main(int argc, char* argv[]) {
    // Set before the application object exists, since its constructor picks the platform. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !WriteFolder(dir.path())) {
        std::fprintf(stderr, "bench_journal: cannot write the folder\n");
        return 1;
    }
    const QString loadBefore = LoadAverage();

    // The workbook goes into a folder of its own: written among the results files, it could
    // disturb the look that must find nothing new.
    QTemporaryDir out;
    Figures readParse, readParseCpu, shown, shownCpu, idleLook, appendedLook, csv, xlsx;
    qsizetype results = 0;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer t;
        t.start();
        double cpu = CpuMs();
        // A new object each round, so that its first scan has no earlier one to build on and reads
        // every file.
        ResultsFolder folder(dir.path());
        const FolderScan scan = folder.scan();
        readParse.add(t);
        readParseCpu.add(CpuMs() - cpu);
        // Every round appends one line after this point, so the printed count is that of the last
        // round: 100 006 when every line is read as a result.
        results = scan.records.size();

        t.start();
        const QByteArray bytes = CsvWriter::document(scan.records);
        csv.add(t);

        // As the teacher's export makes it: the class lists read, the sheets arranged, written.
        t.start();
        const QString workbook = out.filePath(QStringLiteral("journal.xlsx"));
        if (!XlsxExport::write(workbook,
                               ClassSheets::arrange(scan.records, ClassRosters::read(dir.path()))))
            return 1;
        xlsx.add(t);

        t.start();
        // The same object as before, over files nobody has touched since its first scan.
        const FolderScan again = folder.scan();
        idleLook.add(t);

        QFile pc(dir.path() + QStringLiteral("/PC00"));
        if (!pc.open(QIODevice::Append) ||
            pc.write(Windows1251::Encode(Line(0, round)) + "\r\n") < 0)
            return 1;
        // Closing hands the buffered line to the file; without it the next scan could still see
        // the old length.
        pc.close();
        t.start();
        const FolderScan grown = folder.scan();
        appendedLook.add(t);
        // The figures count only if the looks did what they are named for: the idle one saw no
        // change, the other saw the appended line.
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
        // Nothing else ends the loop, so the connection has to be made before exec.
        QObject::connect(&window, &JournalWindow::scanShown, &loop, &QEventLoop::quit);
        loop.exec();
        // Renders the window at once, so the layout and the painting fall inside the measured time
        // even on the offscreen platform.
        window.grab(); // painted: the table's visible rows, the chart, the status bar
        shown.add(t);
        shownCpu.add(CpuMs() - cpu);
        // At least, not exactly: the rounds above have left seven more lines in PC00.
        if (window.model().rowCount() < LinesPerFile * Files)
            return 1;
    }

    QTemporaryDir protocolDir;
    if (!protocolDir.isValid() || !WriteProtocol(protocolDir.path())) {
        std::fprintf(stderr, "bench_journal: cannot write the protocol\n");
        return 1;
    }
    Figures analysed, analysedCpu, protocolIdleLook;
    qsizetype tasks = 0;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer t;
        t.start();
        const double cpu = CpuMs();
        ProtocolReader reader(protocolDir.path());
        const ProtocolScan scan = reader.scan();
        const QList<TaskKindFigures> table = TaskAnalysis::analyse(scan.blocks);
        analysed.add(t);
        analysedCpu.add(CpuMs() - cpu);
        if (scan.blocks.size() != ProtocolBlocks || scan.badCount != 0 || table.size() != 12)
            return 1;
        // Started again each round, so that the total is that of one analysis and not of seven.
        tasks = 0;
        for (const TaskKindFigures& row : table)
            tasks += row.answers;
        t.start();
        // The same reader looks a second time; the time is kept only when it reports no change.
        if (reader.scan().changed)
            return 1;
        protocolIdleLook.add(t);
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
    std::printf("protocol: %d blocks, %lld tasks, %.1f MB\n", ProtocolBlocks,
                static_cast<long long>(tasks),
                QFileInfo(protocolDir.filePath(QStringLiteral("Protokol"))).size() / 1048576.0);
    Print("protocol read, parsed and analysed, wall:", analysed);
    Print("protocol read, parsed and analysed, CPU:", analysedCpu);
    Print("a look at the protocol, nothing new:", protocolIdleLook);
    return 0;
}
