// A monkey at the keyboard of the real program on an X server (Xvfb): tens of thousands of
// random keys and clicks over all four screens, every question answered at random except the
// title screen's question whether to end, which is always answered No. Afterwards the program
// must still answer, end cleanly, and have left whole files: every results line well formed,
// one protocol block per results line and of the same test, Windows-1251 with CR LF only.

#include "EditionTexts.h"
#include "Monkey.h"
#include "MonkeyEvents.h"
#include "ResultsRecord.h"
#include "TermikoDesktop.h"
#include "Windows1251.h"
#include "WorkFiles.h"
#include "XDoTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr quint32 kDefaultSeed = 20090901;

// TERMIKO_MONKEY_SEED replays a run; TERMIKO_MONKEY_EVENTS shortens or lengthens it.
quint32 Seed(quint32 fallback) {
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("TERMIKO_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : fallback;
}

int EventCount(int fallback) {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TERMIKO_MONKEY_EVENTS", &ok);
    return ok && count > 0 ? count : fallback;
}

struct ClassListFile {
    QString fileName;
    QString className;
    QStringList names;
    QString lineEnd;
};

// Two classes as teachers type them: one with CR LF, one with bare LF, an empty line, blanks
// at the end of a name, full stops in a name and letters of both editions.
const QList<ClassListFile>& ClassLists() {
    static const QList<ClassListFile> lists{
        {QStringLiteral("8a.kl"),
         QStringLiteral("8a"),
         {QStringLiteral("Иванов Иван"), QStringLiteral("Петрова Анна"),
          QStringLiteral("Сидоров Олег"), QStringLiteral("Кузнецова Мария"),
          QStringLiteral("Орлов П. С.")},
         QStringLiteral("\r\n")},
        {QStringLiteral("9б.kl"),
         QStringLiteral("9б"),
         {QStringLiteral("Белова Ольга  "), QString(), QStringLiteral("Ўладзімір Шэйка"),
          QStringLiteral("Ёлкина Вера")},
         QStringLiteral("\n")},
    };
    return lists;
}

// Every pupil entry a name of the class lists can give, as an alternation.
QString PupilPattern() {
    QStringList entries;
    for (const ClassListFile& list : ClassLists())
        for (const QString& name : list.names)
            entries << QRegularExpression::escape(name + QStringLiteral(" (") + list.className +
                                                  QLatin1Char(')'));
    return entries.join(QLatin1Char('|'));
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool PrepareWorkingFolder(const QString& folder) {
    for (const ClassListFile& list : ClassLists()) {
        const QString text = list.names.join(list.lineEnd) + list.lineEnd;
        if (!WriteFile(QDir(folder).filePath(list.fileName), Windows1251::Encode(text)))
            return false;
    }
    const QDir sample(QStringLiteral(TERMIKO_SAMPLE_DIR));
    for (const QString& picture :
         sample.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.Bmp")}, QDir::Files))
        if (!QFile::copy(sample.filePath(picture), QDir(folder).filePath(picture)))
            return false;
    return true;
}

struct Files {
    QStringList faults;
    int resultsLines = 0;
    int protocolBlocks = 0;
};

// Checks what the program left in its working folder; every fault found is listed.
Files CheckWorkingFolder(const QString& folder, const EngineTexts& e) {
    Files files;
    const QDir dir(folder);
    const QString resultsName = ResultsFileName(QSysInfo::machineHostName());
    const QString protocolName = QStringLiteral("Protokol");
    QStringList written;
    for (const QString& name : dir.entryList(QDir::Files)) {
        const bool input = name.endsWith(QLatin1String(".kl")) ||
                           name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
        if (input)
            continue;
        if (name != resultsName && name != protocolName)
            files.faults << QStringLiteral("a file nobody asked for: %1").arg(name);
        const QString fault = WorkFiles::Cp1251CrLfFault(WorkFiles::Read(dir.filePath(name)));
        if (!fault.isEmpty())
            files.faults << QStringLiteral("%1: %2").arg(name, fault);
    }

    const QString pupils = PupilPattern();
    const QStringList results = WorkFiles::Cp1251Lines(WorkFiles::Read(dir.filePath(resultsName)));
    files.resultsLines = int(results.size());
    QList<QRegularExpressionMatch> tests;
    const QRegularExpression resultsLine = WorkFiles::ResultsLine(e, pupils);
    for (const QString& line : results) {
        const QRegularExpressionMatch m = resultsLine.match(line);
        tests << m;
        if (!m.hasMatch())
            files.faults << QStringLiteral("results line not well formed: \"%1\"").arg(line);
        else if (m.captured(u"score").toInt() > 30 || m.captured(u"time").toInt() > 600 ||
                 m.captured(u"grade").toInt() > 10)
            files.faults << QStringLiteral("results line out of range: \"%1\"").arg(line);
    }

    const QStringList protocol =
        WorkFiles::Cp1251Lines(WorkFiles::Read(dir.filePath(protocolName)));
    const QString separator = WorkFiles::ProtocolSeparator();
    if (!protocol.isEmpty() && protocol.first() != separator)
        files.faults << QStringLiteral("\"Protokol\" does not begin with the separator");
    QList<QStringList> blocks;
    for (const QString& line : protocol) {
        if (line == separator || blocks.isEmpty())
            blocks.append(QStringList());
        blocks.last() << line;
    }
    files.protocolBlocks = int(blocks.size());
    const QRegularExpression summary = WorkFiles::SummaryLine(e, pupils);
    const QRegularExpression pupilLine(QStringLiteral("^(%1)$").arg(pupils));
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const QStringList& block = blocks.at(b);
        const QString where = QStringLiteral("protocol block %1").arg(b + 1);
        if (block.size() < 3 || block.last() != QStringLiteral(" ") ||
            block.at(block.size() - 2) == QStringLiteral(" ")) {
            files.faults << where + QStringLiteral(" does not end with a single blank line");
            continue;
        }
        QList<QRegularExpressionMatch> summaries;
        for (const QString& line : block)
            if (const QRegularExpressionMatch m = summary.match(line); m.hasMatch())
                summaries << m;
        if (summaries.size() != 1) {
            files.faults << where + QStringLiteral(" has %1 summary lines").arg(summaries.size());
            continue;
        }
        const QRegularExpressionMatch& s = summaries.first();
        // A block holds one pupil's test, the same test as the results line of its rank.
        for (const QString& line : block)
            if (pupilLine.match(line).hasMatch() && line != s.captured(u"pupil"))
                files.faults << where + QStringLiteral(" holds lines of %1 in the test of %2")
                                            .arg(line, s.captured(u"pupil"));
        if (b < tests.size() && tests.at(b).hasMatch()) {
            const QRegularExpressionMatch& t = tests.at(b);
            for (const char16_t* part : {u"pupil", u"score", u"time", u"grade"})
                if (t.captured(part) != s.captured(part))
                    files.faults << where + QStringLiteral(" and results line %1 differ in %2")
                                                .arg(b + 1)
                                                .arg(QString::fromUtf16(part));
        }
    }
    if (files.resultsLines != files.protocolBlocks)
        files.faults << QStringLiteral("%1 results lines but %2 protocol blocks")
                            .arg(files.resultsLines)
                            .arg(files.protocolBlocks);
    return files;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void keepsItsFilesWholeUnderRandomInput_data();
    void keepsItsFilesWholeUnderRandomInput();
};

void MonkeyTest::keepsItsFilesWholeUnderRandomInput_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("belarusian");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");
    // This seed found a second pupil's test started over the first one's unsaved results, by a
    // click on the title screen's margin and a key there.
    QTest::newRow("termiko-ru, the default seed")
        << QStringLiteral(TERMIKO_RU) << false << Seed(kDefaultSeed) << EventCount(20000);
    QTest::newRow("termiko-be, a shorter run")
        << QStringLiteral(TERMIKO_BE) << true << Seed(kDefaultSeed + 1) << EventCount(3000);
}

void MonkeyTest::keepsItsFilesWholeUnderRandomInput() {
    QFETCH(QString, program);
    QFETCH(bool, belarusian);
    QFETCH(quint32, seed);
    QFETCH(int, events);
    const int eventCount = events;
    qInfo("monkey seed %u, %d random events (replay with TERMIKO_MONKEY_SEED=%u)", seed, eventCount,
          seed);
    const EditionTexts& texts = belarusian ? BelarusianTexts() : RussianTexts();
    const QString registrationTitle =
        belarusian ? QStringLiteral("Знаёмства.") : QStringLiteral("Знакомство.");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(PrepareWorkingFolder(folder.path()));

    QProcess termiko;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    termiko.setProcessEnvironment(environment);
    termiko.setWorkingDirectory(folder.path());
    termiko.setProcessChannelMode(QProcess::ForwardedChannels);
    termiko.start(program, {});
    QVERIFY(termiko.waitForStarted());
    QVERIFY2(XDoTool::WaitForWindow(QStringLiteral("Тытульная застаўка")),
             "the title screen did not come up");

    QElapsedTimer clock;
    clock.start();
    TermikoDesktop desktop(termiko.processId(), registrationTitle);
    MonkeyEvents randomInput(seed, QSize(1024, 768));
    Monkey monkey(termiko, desktop, randomInput);
    const bool played = monkey.Play(eventCount);
    const Files during = CheckWorkingFolder(folder.path(), texts.engine);
    const Monkey::Counts& c = monkey.counts();
    QStringList seen;
    for (TermikoDesktop::Screen screen : c.screensSeen)
        seen << TermikoDesktop::Name(screen);
    qInfo("monkey seed %u: %d random events and %d scripted keys in %lld s; %d exit questions "
          "answered No, %d other boxes answered, %d pupils chosen by script, %d tests finished; "
          "screens that took keys: %s",
          seed, c.random, c.scripted, clock.elapsed() / 1000, c.exitQuestionsRefused,
          c.boxesAnswered, c.pupilsChosen, during.resultsLines, qPrintable(seen.join(u", ")));
    QVERIFY2(played, qPrintable(monkey.failure()));

    QVERIFY2(monkey.EndProgram(), qPrintable(monkey.failure()));
    QCOMPARE(termiko.exitStatus(), QProcess::NormalExit);
    QCOMPARE(termiko.exitCode(), 0);

    const Files files = CheckWorkingFolder(folder.path(), texts.engine);
    QVERIFY2(files.faults.isEmpty(), qPrintable(files.faults.join(QLatin1Char('\n'))));
    // The monkey got through the whole road, not only around the title screen: keys reached
    // the title, the registration and the test, and tests ended on the results screen.
    QVERIFY2(files.resultsLines > 0, "no test was finished");
    for (TermikoDesktop::Screen screen :
         {TermikoDesktop::Title, TermikoDesktop::Registration, TermikoDesktop::Test})
        QVERIFY2(c.screensSeen.contains(screen), qPrintable(TermikoDesktop::Name(screen)));
}

int main(int argc, char* argv[]) {
    // A run takes minutes; QtTest's watchdog would stop it after five.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1200000");
    QCoreApplication app(argc, argv);
    MonkeyTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_monkey.moc"
