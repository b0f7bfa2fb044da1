#include "Attempts.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace {

struct PupilKey {
    QString pupil;
    QString className;

    bool operator==(const PupilKey&) const = default;
};

size_t qHash(const PupilKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.pupil, key.className);
}

struct PupilDay {
    PupilKey pupil;
    qint64 day = 0; // the Julian day; results with no date share one

    bool operator==(const PupilDay&) const = default;
};

size_t qHash(const PupilDay& key, size_t seed = 0) {
    return qHashMulti(seed, key.pupil, key.day);
}

// When a result was written; the results of one minute go by computer, then by line.
struct Written {
    qint64 msecs = 0;
    const ResultRecord* record = nullptr;

    bool operator<(const Written& other) const {
        if (msecs != other.msecs)
            return msecs < other.msecs;
        if (record->computer != other.record->computer)
            return record->computer < other.record->computer;
        return record->line < other.record->line;
    }
};

// Of two attempts of one day, whether `b` is the better: a higher grade, then a higher score,
// then, as good as `a`, the later.
bool Better(const ResultRecord* a, const ResultRecord* b) {
    return std::tie(a->grade, a->score) <= std::tie(b->grade, b->score);
}

} // namespace

namespace Attempts {

QList<AttemptMarks> mark(const QList<const ResultRecord*>& records, CountedAttempt counted) {
    // Each pupil's day is a run of one array rather than a list of its own: a season holds a
    // hundred thousand days, most of them with one attempt.
    QHash<PupilDay, int> days;
    days.reserve(records.size());
    QList<int> dayOf(records.size());
    QList<Written> written(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const ResultRecord* r = records.at(i);
        written[i] = Written{r->when.isValid() ? r->when.toMSecsSinceEpoch() : 0, r};
        int& day = days[PupilDay{{r->pupil, r->className}, r->when.date().toJulianDay()}];
        if (day == 0)
            day = int(days.size());
        dayOf[i] = day - 1;
    }
    QList<qsizetype> runStart(days.size() + 1, 0);
    for (const int day : std::as_const(dayOf))
        ++runStart[day + 1];
    for (qsizetype d = 0; d < days.size(); ++d)
        runStart[d + 1] += runStart[d];
    QList<qsizetype> order(records.size());
    QList<qsizetype> filled = runStart;
    for (qsizetype i = 0; i < records.size(); ++i)
        order[filled[dayOf[i]]++] = i;

    QList<AttemptMarks> marks(records.size());
    for (qsizetype d = 0; d < days.size(); ++d) {
        const auto first = order.begin() + runStart[d];
        const auto last = order.begin() + runStart[d + 1];
        std::sort(first, last,
                  [&written](qsizetype a, qsizetype b) { return written[a] < written[b]; });
        qsizetype chosen = *(last - 1);
        if (counted == CountedAttempt::Best) {
            chosen = *first;
            for (auto it = first; it != last; ++it) {
                if (Better(records.at(chosen), records.at(*it)))
                    chosen = *it;
            }
        }
        for (auto it = first; it != last; ++it) {
            AttemptMarks& m = marks[*it];
            m.number = int(it - first + 1);
            m.ofDay = int(last - first);
            m.counted = *it == chosen;
            m.interrupted = records.at(*it)->interrupted;
            m.mayBeCutShort = records.at(*it)->mayBeCutShort;
            m.endedByStop = records.at(*it)->endedByStop;
            m.resumed = records.at(*it)->resumed;
        }
    }
    return marks;
}

QList<AttemptMarks> mark(const QList<ResultRecord>& records, CountedAttempt counted) {
    QList<const ResultRecord*> pointers;
    pointers.reserve(records.size());
    for (const ResultRecord& r : records)
        pointers.append(&r);
    return mark(pointers, counted);
}

int pupilCount(const QList<const ResultRecord*>& records) {
    QSet<PupilKey> pupils;
    for (const ResultRecord* r : records)
        pupils.insert(PupilKey{r->pupil, r->className});
    return int(pupils.size());
}

bool lessThan(const AttemptMarks& a, const AttemptMarks& b) {
    return std::tuple(a.ofDay, a.number, !a.ranItsCourse(), !a.counted) <
           std::tuple(b.ofDay, b.number, !b.ranItsCourse(), !b.counted);
}

} // namespace Attempts
