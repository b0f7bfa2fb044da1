#pragma once

#include "ResultRecord.h"
#include "StrayLine.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The lines of one computer's results file, sorted into results and stray lines.
class ResultsFile {
public:
    // Bytes in Windows-1251; lines end in CR LF or LF, the last one possibly in neither.
    static ResultsFile parse(const QString& computer, const QByteArray& bytes);

    // A file is a results file when at least one of its lines is a results line; any other file
    // of the folder (a note, a spreadsheet) is none of the journal's business.
    bool isResultsFile() const { return !records.isEmpty(); }

    // A file of a million stray lines is listed only in part; the count is whole.
    static constexpr qsizetype ListedStraysLimit = 1000;

    QList<ResultRecord> records;
    QList<StrayLine> strays; // at most ListedStraysLimit, the first ones
    qsizetype strayCount = 0;
};
