#pragma once

#include "ResultRecord.h"
#include "StrayLine.h"
#include "TextLine.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The lines of one computer's results file, sorted into results and stray lines. The file is
// read line by line, so that its size bounds the time it takes but not the memory.
class ResultsFile {
public:
    explicit ResultsFile(QString computer = {}) : m_computer(std::move(computer)) {}

    // The next line of the file, in Windows-1251 or UTF-8.
    void addLine(const TextLine& line);

    // The whole file at once: lines end in CR LF or LF, the last one possibly in neither.
    static ResultsFile parse(const QString& computer, QByteArrayView bytes);

    // A results line of the file is never longer than this; the reader keeps no more of a line.
    static constexpr qsizetype LineCap = 64 * 1024;

    bool isResultsFile() const { return !records.isEmpty(); }
    int lineCount() const { return m_lineNo; }

    // A file of a million stray lines is listed only in part; the count is whole.
    static constexpr qsizetype ListedStraysLimit = 1000;

    QList<ResultRecord> records;
    QList<StrayLine> strays; // at most ListedStraysLimit, the first ones
    qsizetype strayCount = 0;

private:
    QString m_computer;
    int m_lineNo = 0;
};
