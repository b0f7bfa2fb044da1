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

// What is said once as a task comes up, when the focus enters its answer: "Задание 1 из 4", the
// task, the graph in words when the task has one, and what to press. A screen reader reads no
// description of a container the focus enters, nor of a picture that never has the focus, so
// all of it goes into one name. The first task of a test also tells how to hear the status.
struct TaskSaid {
    int taskNo = 0;
    int tasks = 0;
    QString taskText;
    QString graph; // empty without a graph
    QString instruction;
    bool firstOfTest = false;
};
QString TaskAppears(const EditionTexts& texts, const TaskSaid& task);

} // namespace AccessibleText
