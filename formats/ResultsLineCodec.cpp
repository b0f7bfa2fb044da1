/*
 * Writes a results line and reads it back from its right end, where the labelled numbers stand,
 * until only the free text of the pupil entry is left. The reader runs once for each edition, and
 * each step has its own fault, so the steps must keep the order of the Fault enum. If neither
 * edition fits, the greater fault is the one reported.
 */
#include "ResultsLineCodec.h"

#include "PupilEntry.h"
#include "RightCursor.h"

#include <algorithm>
#include <array>

namespace {

using Fault = ResultsLineCodec::Fault;

// A line read in one edition, or the first thing it lacks there.
struct Attempt {
    std::optional<ReadResultsLine> line;
    Fault fault = Fault::NoGrade;

    static Attempt failed(Fault fault) { return Attempt{std::nullopt, fault}; }
};

Attempt ReadIn(const EditionTexts& edition, QStringView line) {
    const EngineTexts& labels = edition.engine;
    RightCursor c(line);
    ReadResultsLine r;
    r.edition = &edition;

    const auto grade = c.takeNumber();
    if (!grade || !c.take(labels.resultsGradeLabel))
        return Attempt::failed(Fault::NoGrade);
    // Limits are checked as soon as a number's label has matched, so a grade of 11 is told as such
    // and not hidden by a later fault.
    if (*grade > ResultsLineCodec::HighestGrade)
        return Attempt::failed(Fault::GradeAbove10);
    if (!c.takeExact(ResultsLineCodec::TimeBudget) || !c.take(labels.resultsOf))
        return Attempt::failed(Fault::NoTimeUsed);
    const auto seconds = c.takeNumber();
    if (!seconds || !c.take(labels.resultsTimeLabel))
        return Attempt::failed(Fault::NoTimeUsed);
    if (*seconds > ResultsLineCodec::TimeBudget)
        return Attempt::failed(Fault::TimeAbove600);
    if (!c.takeExact(ResultsLineCodec::TotalPoints) || !c.take(labels.resultsOf))
        return Attempt::failed(Fault::NoScore);
    // Asked for with true, unlike the other numbers, as a score may be below zero; for the same
    // reason only its upper limit is checked.
    const auto score = c.takeNumber(true);
    if (!score || !c.take(labels.resultsScoreLabel))
        return Attempt::failed(Fault::NoScore);
    if (*score > ResultsLineCodec::TotalPoints)
        return Attempt::failed(Fault::ScoreAbove30);

    // Kept so that the date can be cut out later exactly as it was written.
    const QStringView dateEnd = c.rest();
    const auto minute = c.takeNumber();
    if (!minute || !c.take(u":"))
        return Attempt::failed(Fault::NoDate);
    const auto hour = c.takeNumber();
    if (!hour || !c.take(u" "))
        return Attempt::failed(Fault::NoDate);
    const auto day = c.takeNumber();
    if (!day || !c.take(u"-"))
        return Attempt::failed(Fault::NoDate);
    const auto month = c.takeNumber();
    if (!month || !c.take(u"-"))
        return Attempt::failed(Fault::NoDate);
    const auto year = c.takeNumber();
    if (!year)
        return Attempt::failed(Fault::NoDate);
    // With "A (5) 2002-5-7 9:5" in dateEnd, "A (5) " is left after the year, so the cut at 6 gives
    // the date and time. This must come before the next blank is taken, or the text would begin
    // with it.
    const QStringView dateTime = dateEnd.sliced(c.rest().size());
    if (!c.take(u" "))
        return Attempt::failed(Fault::NoDate);
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute);
    if (!date.isValid() || !time.isValid())
        return Attempt::failed(Fault::NoSuchDate);

    const QStringView entry = c.rest();
    PupilEntry::Fault noEntry = PupilEntry::Fault::NoClass;
    const std::optional<PupilEntry> pupil = PupilEntry::split(entry, &noEntry);
    if (!pupil)
        return Attempt::failed(noEntry == PupilEntry::Fault::NoClass ? Fault::NoClass
                                                                     : Fault::NoPupil);

    // Filled by position: score, seconds and grade are all int, so a changed order of the members
    // would still compile and mix them up.
    r.fields = {entry.toString(), dateTime.toString(), *score, *seconds, *grade};
    r.pupilName = pupil->name;
    r.className = pupil->className;
    r.when = QDateTime(date, time, Qt::UTC);
    return Attempt{std::move(r), Fault::NoGrade};
}

} // namespace

QString ResultsLineCodec::format(const EngineTexts& edition, const ResultsLineFields& f) {
    return f.pupil + QLatin1Char(' ') + f.dateTime + edition.resultsScoreLabel +
           QString::number(f.score) + edition.resultsOf + QString::number(TotalPoints) +
           edition.resultsTimeLabel + QString::number(f.seconds) + edition.resultsOf +
           QString::number(TimeBudget) + edition.resultsGradeLabel + QString::number(f.grade);
}

std::optional<ReadResultsLine> ResultsLineCodec::parse(QStringView line, Fault* whyNot) {
    const std::array<const EditionTexts*, 2> editions{&RussianTexts(), &BelarusianTexts()};
    Fault furthest = Fault::NoGrade;
    for (const EditionTexts* edition : editions) {
        Attempt attempt = ReadIn(*edition, line);
        if (attempt.line)
            return std::move(attempt.line);
        // One edition failing with NoGrade and the other with NoScore gives NoScore, the later
        // value in the enum.
        furthest = std::max(furthest, attempt.fault);
    }
    if (whyNot)
        *whyNot = furthest;
    return std::nullopt;
}
