#pragma once

#include <QString>

// The rules that turn answers into points and points into a grade.

// A number field holding only the blank every task starts with, or the blank and a minus,
// counts as no answer.
bool IsBlankNumberField(const QString& text);

// Points for a number at distance d from the right value, with t the full-points half-width:
// full points within t, then 0.75, 0.5 and 0.3 of them (truncated) within 1.5 t, 2 t and 3 t.
int PartialCreditPoints(double pupilValue, double rightValue, double tolerance, int taskPoints);

// The test ends early once Attainable falls below the highest score of the grade band that
// holds Score: from then on nothing left to answer can change the grade.
bool ShouldEndEarly(int score, int attainable);

// Grade 0 to 10 of a score 0 to 30, before the chance raise.
int GradeOfScore(int score);

// The highest score of each band below the top one, where the grade is raised by chance.
bool IsChanceScore(int score);
