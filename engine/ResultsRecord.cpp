#include "ResultsRecord.h"

#include "ResultsLineCodec.h"
#include "TestState.h"

// The results line states the totals as fixed numbers, and the journal takes a line with other
// totals for something else: a test with other totals needs a new line format first.
static_assert(TestState::kTotalPoints == ResultsLineCodec::TotalPoints);
static_assert(TestState::kTimeBudget == ResultsLineCodec::TimeBudget);

QString ResultsLine(const EngineTexts& texts, const TestOutcome& o) {
    return ResultsLineCodec::format(texts,
                                    {o.studentName, o.dateTime, o.score, o.timeUsed, o.grade});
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
