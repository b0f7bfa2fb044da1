#pragma once

#include <QDateTime>
#include <QString>

// Year-month-day hour:minute, every number without leading zeros: "2002-5-7 9:5". The results
// line and the protocol's summary line both date a test this way.
QString DateTimeText(const QDateTime& when);
