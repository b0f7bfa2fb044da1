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

bool WrittenBefore(const ResultRecord* a, const ResultRecord* b) {
    if (a->when != b->when)
        return a->when < b->when;
    if (a->computer != b->computer)
        return a->computer < b->computer;
    return a->line < b->line;
}

// Of two attempts of one day, whether `b` is the better: a higher grade, then a higher score,
// then, as good as `a`, the later.
bool Better(const ResultRecord* a, const ResultRecord* b) {
    return std::tie(a->grade, a->score) <= std::tie(b->grade, b->score);
}

} // namespace

namespace Attempts {

QList<AttemptMarks> mark(const QList<const ResultRecord*>& records, CountedAttempt counted) {
    QHash<PupilDay, QList<qsizetype>> days;
    days.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const ResultRecord* r = records.at(i);
        days[PupilDay{{r->pupil, r->className}, r->when.date().toJulianDay()}].append(i);
    }
    QList<AttemptMarks> marks(records.size());
    for (QList<qsizetype>& day : days) {
        std::sort(day.begin(), day.end(), [&records](qsizetype a, qsizetype b) {
            return WrittenBefore(records.at(a), records.at(b));
        });
        qsizetype chosen = day.last();
        if (counted == CountedAttempt::Best) {
            chosen = day.first();
            for (qsizetype i : day) {
                if (Better(records.at(chosen), records.at(i)))
                    chosen = i;
            }
        }
        for (qsizetype n = 0; n < day.size(); ++n) {
            const qsizetype i = day.at(n);
            AttemptMarks& m = marks[i];
            m.number = int(n + 1);
            m.ofDay = int(day.size());
            m.counted = i == chosen;
            m.interrupted = records.at(i)->interrupted;
            m.mayBeCutShort = records.at(i)->mayBeCutShort;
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
    return std::tuple(a.ofDay, a.number, a.interrupted, !a.counted) <
           std::tuple(b.ofDay, b.number, b.interrupted, !b.counted);
}

} // namespace Attempts
