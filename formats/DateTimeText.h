#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// Year-month-day hour:minute, every number without leading zeros: "2002-5-7 9:5". The results
// line and the protocol's summary line both date a test this way.
QString DateTimeText(const QDateTime& when);

// The date and time as DateTimeText writes them, and nothing else, read back in UTC: the files
// name no time zone, and no daylight-saving rule of the reader's machine may move a test.
std::optional<QDateTime> ReadDateTimeText(QStringView text);
