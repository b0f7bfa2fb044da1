#pragma once

#include "ClassSheets.h"
#include "TaskAnalysis.h"

#include <QList>
#include <QString>

#include <optional>

// The journal as a workbook for the teacher: a sheet a class in the order given, each with a
// bold header row that stays in view, an autofilter and readable widths. The columns are the
// computer, the pupil, the date and time as a spreadsheet date, the score, the grade and the
// seconds as numbers, and the attempt's marks ("2 of 3, not counted"), a result that does not
// count greyed as in the window; an absent pupil has the word for it in the grade column. Every
// text is a text cell, whatever it starts with: a name such as "=HYPERLINK(…)" is never a formula.
namespace XlsxExport {

// False when the file could not be written; a half-written file is not left behind. With an
// analysis of tasks, a last sheet shows it: a row a kind of task, with the pupils who met it,
// the answers, and how many of them earned all, some or none of the task's points.
bool write(const QString& path, const QList<ClassSheet>& sheets,
           const std::optional<QList<TaskKindFigures>>& analysis = std::nullopt);

} // namespace XlsxExport
