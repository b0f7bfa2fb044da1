#pragma once

#include <QStringView>

#include <optional>

// Consumes text from the right end of a line: a results line ends in fixed labels and numbers,
// while its start, the pupil's name, may hold anything.
class RightCursor {
public:
    explicit RightCursor(QStringView text) : m_rest(text) {}

    QStringView rest() const { return m_rest; }

    bool take(QStringView suffix);

    // A decimal number as the program writes it: ASCII digits, no leading zeros, no plus sign,
    // at most six digits so that no value overflows.
    std::optional<int> takeNumber(bool mayBeNegative = false);

    bool takeExact(int expected);

private:
    QStringView m_rest;
};
