#include "ResultsLineParser.h"

#include <algorithm>

namespace {

struct EditionLabels {
    QStringView score;
    QStringView of;
    QStringView time;
    QStringView grade;
};

constexpr EditionLabels Russian{u"; балл:", u" из ", u"; время:", u"; оценка:"};
constexpr EditionLabels Belarusian{u"; бал:", u" з ", u"; час:", u"; адзнака:"};

constexpr int TotalPoints = 30;
constexpr int TimeBudget = 600;
constexpr int HighestGrade = 10;

// Consumes text from the right end of a line.
class RightCursor {
public:
    explicit RightCursor(QStringView text) : m_rest(text) {}

    QStringView rest() const { return m_rest; }

    bool take(QStringView suffix) {
        if (!m_rest.endsWith(suffix))
            return false;
        m_rest.chop(suffix.size());
        return true;
    }

    // A decimal number as the program writes it: ASCII digits, no leading zeros, no plus sign.
    std::optional<int> takeNumber(bool mayBeNegative = false) {
        qsizetype digits = 0;
        while (digits < m_rest.size()) {
            const QChar c = m_rest[m_rest.size() - 1 - digits];
            if (c < u'0' || c > u'9')
                break;
            ++digits;
        }
        if (digits == 0 || digits > 6)
            return std::nullopt;
        const QStringView number = m_rest.right(digits);
        if (digits > 1 && number.front() == u'0')
            return std::nullopt;
        int value = number.toInt();
        m_rest.chop(digits);
        if (mayBeNegative && m_rest.endsWith(u'-') && value != 0) {
            m_rest.chop(1);
            value = -value;
        }
        return value;
    }

    bool takeExact(int expected) {
        const auto n = takeNumber();
        return n && *n == expected;
    }

private:
    QStringView m_rest;
};

using Reason = StrayLine::Reason;

// A result, or the first thing the line lacks, read from its end.
struct Outcome {
    std::optional<ResultRecord> record;
    Reason reason = Reason::NoGrade;

    static Outcome failed(Reason reason) { return Outcome{std::nullopt, reason}; }
};

Outcome ParseWith(QStringView line, const EditionLabels& labels) {
    RightCursor c(line);
    ResultRecord r;

    const auto grade = c.takeNumber();
    if (!grade || !c.take(labels.grade))
        return Outcome::failed(Reason::NoGrade);
    if (*grade > HighestGrade)
        return Outcome::failed(Reason::GradeAbove10);
    if (!c.takeExact(TimeBudget) || !c.take(labels.of))
        return Outcome::failed(Reason::NoTimeUsed);
    const auto seconds = c.takeNumber();
    if (!seconds || !c.take(labels.time))
        return Outcome::failed(Reason::NoTimeUsed);
    if (*seconds > TimeBudget)
        return Outcome::failed(Reason::TimeAbove600);
    if (!c.takeExact(TotalPoints) || !c.take(labels.of))
        return Outcome::failed(Reason::NoScore);
    const auto score = c.takeNumber(true);
    if (!score || !c.take(labels.score))
        return Outcome::failed(Reason::NoScore);
    if (*score > TotalPoints)
        return Outcome::failed(Reason::ScoreAbove30);

    const auto minute = c.takeNumber();
    if (!minute || !c.take(u":"))
        return Outcome::failed(Reason::NoDate);
    const auto hour = c.takeNumber();
    if (!hour || !c.take(u" "))
        return Outcome::failed(Reason::NoDate);
    const auto day = c.takeNumber();
    if (!day || !c.take(u"-"))
        return Outcome::failed(Reason::NoDate);
    const auto month = c.takeNumber();
    if (!month || !c.take(u"-"))
        return Outcome::failed(Reason::NoDate);
    const auto year = c.takeNumber();
    if (!year || !c.take(u" "))
        return Outcome::failed(Reason::NoDate);
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute);
    if (!date.isValid() || !time.isValid())
        return Outcome::failed(Reason::NoSuchDate);

    // The pupil entry: the name, a blank, and the class in the last pair of brackets.
    const QStringView entry = c.rest();
    if (!entry.endsWith(u')'))
        return Outcome::failed(Reason::NoClass);
    const qsizetype open = entry.lastIndexOf(u'(');
    if (open < 0)
        return Outcome::failed(Reason::NoClass);
    const QStringView pupil = entry.left(open).trimmed();
    if (pupil.isEmpty())
        return Outcome::failed(Reason::NoPupil);

    r.pupil = pupil.toString();
    r.className = entry.mid(open + 1, entry.size() - open - 2).toString();
    r.when = QDateTime(date, time, Qt::UTC);
    r.score = *score;
    r.seconds = *seconds;
    r.grade = *grade;
    return Outcome{std::move(r), Reason::NoGrade};
}

} // namespace

std::optional<ResultRecord> ResultsLineParser::parse(QStringView line, StrayLine::Reason* whyNot) {
    Outcome russian = ParseWith(line, Russian);
    if (russian.record)
        return std::move(russian.record);
    Outcome belarusian = ParseWith(line, Belarusian);
    if (belarusian.record)
        return std::move(belarusian.record);
    if (whyNot) {
        if (line.trimmed().isEmpty())
            *whyNot = Reason::Empty;
        else
            *whyNot = std::max(russian.reason, belarusian.reason);
    }
    return std::nullopt;
}
