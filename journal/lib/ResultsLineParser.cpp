/*
 * Hands the line to ResultsLineCodec and copies what it read into a record, or turns the codec's
 * fault into the reason shown for a stray line.
 */
#include "ResultsLineParser.h"

#include "ResultsLineCodec.h"

namespace {

StrayLine::Reason ReasonOf(ResultsLineCodec::Fault fault) {
    using Fault = ResultsLineCodec::Fault;
    using Reason = StrayLine::Reason;
    switch (fault) {
    case Fault::NoGrade:
        return Reason::NoGrade;
    case Fault::GradeAbove10:
        return Reason::GradeAbove10;
    case Fault::NoTimeUsed:
        return Reason::NoTimeUsed;
    case Fault::TimeAbove600:
        return Reason::TimeAbove600;
    case Fault::NoScore:
        return Reason::NoScore;
    case Fault::ScoreAbove30:
        return Reason::ScoreAbove30;
    case Fault::NoDate:
        return Reason::NoDate;
    case Fault::NoSuchDate:
        return Reason::NoSuchDate;
    case Fault::NoClass:
        return Reason::NoClass;
    case Fault::NoPupil:
        return Reason::NoPupil;
    }
    // Reached only by a value outside the enum, as each fault above returns its own reason.
    return Reason::NoGrade;
}

} // namespace

std::optional<ResultRecord> ResultsLineParser::parse(QStringView line, StrayLine::Reason* whyNot) {
    ResultsLineCodec::Fault fault = ResultsLineCodec::Fault::NoGrade;
    const std::optional<ReadResultsLine> read = ResultsLineCodec::parse(line, &fault);
    if (!read) {
        // The codec has no fault for a blank line, so a line of spaces alone is told as Empty
        // here, whatever fault it gave.
        if (whyNot)
            *whyNot = line.trimmed().isEmpty() ? StrayLine::Reason::Empty : ReasonOf(fault);
        return std::nullopt;
    }
    // The computer, line number and mayBeCutShort keep their defaults, as the text alone does not
    // tell them.
    ResultRecord r;
    r.pupil = read->pupilName;
    r.className = read->className;
    r.when = read->when;
    r.score = read->fields.score;
    r.seconds = read->fields.seconds;
    r.grade = read->fields.grade;
    return r;
}
