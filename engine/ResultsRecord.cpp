#include "ResultsRecord.h"

#include "TestState.h"

QString DateTimeText(const QDateTime& when) {
    const QDate d = when.date();
    const QTime t = when.time();
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute());
}

QString ResultsLine(const EngineTexts& texts, const TestOutcome& o) {
    return o.studentName + QLatin1Char(' ') + o.dateTime + texts.resultsScoreLabel +
           QString::number(o.score) + texts.resultsOf + QString::number(TestState::kTotalPoints) +
           texts.resultsTimeLabel + QString::number(o.timeUsed) + texts.resultsOf +
           QString::number(TestState::kTimeBudget) + texts.resultsGradeLabel +
           QString::number(o.grade);
}

QString GradeMessage(const EngineTexts& texts, const TestOutcome& o) {
    return o.studentName + QLatin1Char('\n') + texts.gradeMessageFinished + QLatin1Char('\n') +
           texts.gradeMessageGrade + QString::number(o.grade);
}

QString SummaryLine(const EngineTexts& texts, const TestOutcome& o) {
    return o.studentName + QLatin1Char(' ') + o.dateTime + QLatin1Char(' ') + o.computerName +
           texts.summaryGradeLabel + QString::number(o.grade) + texts.summaryScoreLabel +
           QString::number(o.score) + texts.summaryTimeLabel + QString::number(o.timeUsed) +
           texts.summaryEnd;
}

namespace {

// Names the program reads or writes itself in the working folder; a computer named like one of
// them would append its results lines to that file.
bool TakenByTheProgram(const QString& name) {
    static const QStringList taken{QStringLiteral("Protokol"), QStringLiteral("bor6.bmp"),
                                   QStringLiteral("1.Bmp"), QStringLiteral("2.Bmp"),
                                   QStringLiteral("3.Bmp")};
    return taken.contains(name, Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".kl"), Qt::CaseInsensitive);
}

} // namespace

QString ResultsFileName(const QString& computerName) {
    QString name = computerName;
    name.remove(QChar(0));
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    name.replace(QLatin1String(".."), QLatin1String("__"));
    if (name.trimmed().isEmpty() || name == QLatin1String("."))
        return QStringLiteral("Termiko-results");
    if (TakenByTheProgram(name))
        name += QStringLiteral("-results");
    return name;
}
