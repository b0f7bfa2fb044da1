#pragma once

#include "ClassSheets.h"
#include "PageWriter.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// The class sheet the teacher prints, signs and files: for each class, on a page of its own,
// the pupils in the order of the class list with their grade, score and time, those without a
// test marked absent, and lines for the teacher's signature and the date.
class ClassSheetPrinter {
    Q_DECLARE_TR_FUNCTIONS(ClassSheetPrinter)

public:
    // `heading` names the subject and the dates; each sheet adds its class. Returns the pages.
    static int print(QPagedPaintDevice* device, const QString& heading,
                     const QList<ClassSheet>& sheets, QStringList* footers = nullptr);
    static int print(const PageSurface& surface, const QString& heading,
                     const QList<ClassSheet>& sheets, QStringList* footers = nullptr);
};
