#include "AccessibleTexts.h"

#include <algorithm>

namespace AccessibleText {

QString TitleScreen(const EditionTexts& texts) {
    const TestScreenTexts& t = texts.testScreen;
    return texts.title.heading + QStringLiteral(". ") + t.editionCaption[0] + QLatin1Char(' ') +
           t.editionCaption[1];
}

QString TitleInstruction(const EditionTexts& texts) {
    return texts.title.tickerText.simplified();
}

QString TimeLeft(const EditionTexts& texts, int seconds) {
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
    return TimeLeft(texts, seconds) + QStringLiteral(". ") + ScoreOf(texts, score, total) +
           QStringLiteral(". ") + TaskOfTasks(texts, taskNo, tasks) + QLatin1Char('.');
}

} // namespace AccessibleText
