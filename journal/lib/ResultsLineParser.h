#pragma once

#include "ResultRecord.h"
#include "StrayLine.h"

#include <QStringView>

#include <optional>

// Reads one results line of the Russian or the Belarusian edition, without its line end, as
// ResultsLineCodec defines it, into the journal's record. Anything that does not match exactly
// gives no result, and whyNot, when given, says what it lacks; the computer and line are the
// caller's.
class ResultsLineParser {
public:
    static std::optional<ResultRecord> parse(QStringView line, StrayLine::Reason* whyNot = nullptr);
};
