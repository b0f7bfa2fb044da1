#include "ResultsRecord.h"

#include "ProtocolBlockCodec.h"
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
    return ProtocolBlockCodec::summaryLine(
        texts, {o.studentName, o.dateTime, o.computerName, o.grade, o.score, o.timeUsed});
}
