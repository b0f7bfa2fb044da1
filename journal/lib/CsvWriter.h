#pragma once

#include "ResultRecord.h"

#include <QByteArray>
#include <QList>

// Results as a spreadsheet reads them: UTF-8, RFC 4180 quoting, CR LF line ends, one header
// line, the date and time with leading zeros so that it sorts as text. A text cell that a
// spreadsheet would take for a formula starts with an apostrophe.
class CsvWriter {
public:
    static QByteArray header();
    static QByteArray row(const ResultRecord& record);
    static QByteArray document(const QList<ResultRecord>& records);
};
