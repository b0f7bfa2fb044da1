#pragma once

// The texts a screen reader says for the screens, made from the edition's texts and the test's
// figures. Pure functions, so that what a blind pupil hears can be checked without a screen.

#include "EditionTexts.h"

namespace AccessibleText {

// "Компьютерный контроль знаний. Физика, 8 класс. Тепловые явления": the title screen.
QString TitleScreen(const EditionTexts& texts);
// The running line's instruction, without the blanks that space it as it runs.
QString TitleInstruction(const EditionTexts& texts);

// "Осталось времени: 9 мин 5 с".
QString TimeLeft(const EditionTexts& texts, int seconds);
// "Задание 3 из 4".
QString TaskOfTasks(const EditionTexts& texts, int taskNo, int tasks);
// "Сумма баллов: 12 из 30".
QString ScoreOf(const EditionTexts& texts, int score, int total);
// What the status key says: the time left, the score and the task, in that order.
QString Status(const EditionTexts& texts, int seconds, int score, int total, int taskNo, int tasks);

} // namespace AccessibleText
