#pragma once

#include "PageWriter.h"
#include "TaskAnalysis.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// What the class got wrong, on paper: a row a kind of task with the pupils who met it, their
// answers, and how many earned all, some or none of its points; the teacher sees which part of
// the topic to go over again.
class TaskAnalysisPrinter {
public:
    static int print(QPagedPaintDevice* device, const QString& heading,
                     const QList<TaskKindFigures>& figures, QStringList* footers = nullptr);
    static int print(const PageSurface& surface, const QString& heading,
                     const QList<TaskKindFigures>& figures, QStringList* footers = nullptr);
};
