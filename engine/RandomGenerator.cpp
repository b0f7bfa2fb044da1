#include "RandomGenerator.h"

#include <QDateTime>

#include <sstream>

void RandomGenerator::Seed(quint32 seed) {
    engine_.seed(seed);
}

void RandomGenerator::SeedFromClock() {
    Seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

int RandomGenerator::Random(int n) {
    if (n <= 0)
        return 0;
    // Rejection keeps every value equally likely and, unlike the standard distributions, gives
    // the same sequence with every compiler, so a seed replays a run on any machine.
    const quint32 range = static_cast<quint32>(n);
    const quint32 limit = 0xFFFFFFFFu - (0xFFFFFFFFu % range + 1) % range;
    quint32 value;
    do {
        value = static_cast<quint32>(engine_());
        ++draws_;
    } while (value > limit);
    return static_cast<int>(value % range);
}

void RandomGenerator::Skip(quint64 count) {
    engine_.discard(count);
    draws_ += count;
}

QByteArray RandomGenerator::SaveState() const {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << engine_;
    return QByteArray::fromStdString(out.str());
}

bool RandomGenerator::RestoreState(const QByteArray& text) {
    // The stream operator takes whatever digits it meets and wraps large numbers round; the
    // text comes from a file anyone could have edited, so every number is checked first.
    const QList<QByteArray> words = text.split(' ');
    const qsizetype stateWords = std::mt19937::state_size;
    if (words.size() != stateWords && words.size() != stateWords + 1)
        return false;
    for (const QByteArray& word : words) {
        if (word.isEmpty() || word.size() > 10)
            return false;
        for (char c : word)
            if (c < '0' || c > '9')
                return false;
        if (word.toULongLong() > 0xFFFFFFFFull)
            return false;
    }
    // The library that writes a position after the words keeps it within the state.
    if (words.size() == stateWords + 1 && words.last().toULongLong() > quint64(stateWords))
        return false;
    std::istringstream in(text.toStdString());
    in.imbue(std::locale::classic());
    std::mt19937 restored;
    in >> restored;
    if (in.fail() || !(in >> std::ws).eof())
        return false;
    engine_ = restored;
    return true;
}
