/*
 * Makes spoken texts by filling the edition's patterns with figures and joining the parts into
 * sentences. The longer texts are put together from the shorter functions, so the task number is
 * worded alike in the status and when a task appears. Nothing is kept between calls.
 */
#include "AccessibleTexts.h"

#include <algorithm>

namespace AccessibleText {

namespace {

// Sentences run on as one text: each ends with its own mark, or gets a full stop.
void AppendSentence(QString& said, const QString& sentence) {
    const QString trimmed = sentence.trimmed();
    // An empty part, such as the graph of a task without one, adds neither blank nor full stop;
    // back() below also needs at least one character.
    if (trimmed.isEmpty())
        return;
    if (!said.isEmpty())
        said += QLatin1Char(' ');
    said += trimmed;
    if (!QStringLiteral(".?!:…").contains(trimmed.back()))
        said += QLatin1Char('.');
}

} // namespace

QString TitleScreen(const EditionTexts& texts) {
    const TestScreenTexts& t = texts.testScreen;
    return texts.title.heading + QStringLiteral(". ") + t.editionCaption[0] + QLatin1Char(' ') +
           t.editionCaption[1];
}

QString TitleInstruction(const EditionTexts& texts) {
    return texts.title.tickerText.simplified();
}

QString TimeLeft(const EditionTexts& texts, int seconds) {
    // A negative time is said as zero. 545 seconds give 9 minutes (545 / 60) and 5 seconds (545 %
    // 60).
    const int shown = std::max(seconds, 0);
    return texts.accessible.timeLeft.arg(shown / 60).arg(shown % 60);
}

QString TaskOfTasks(const EditionTexts& texts, int taskNo, int tasks) {
    return texts.accessible.taskOfTasks.arg(taskNo).arg(tasks);
}

QString ScoreOf(const EditionTexts& texts, int score, int total) {
    return texts.accessible.scoreOf.arg(score).arg(total);
}

QString Status(const EditionTexts& texts, int seconds, int score, int total, int taskNo,
               int tasks) {
    // The stops are added whatever the parts end with, unlike in AppendSentence, so the three
    // patterns must not bring an end mark of their own.
    return TimeLeft(texts, seconds) + QStringLiteral(". ") + ScoreOf(texts, score, total) +
           QStringLiteral(". ") + TaskOfTasks(texts, taskNo, tasks) + QLatin1Char('.');
}

QString TaskAppears(const EditionTexts& texts, const TaskSaid& task) {
    QString said;
    AppendSentence(said, TaskOfTasks(texts, task.taskNo, task.tasks));
    AppendSentence(said, task.taskText);
    AppendSentence(said, task.graph);
    AppendSentence(said, task.instruction);
    if (task.firstOfTest)
        AppendSentence(said, texts.accessible.statusKeyHint);
    return said;
}

} // namespace AccessibleText
