/*
 * Reads a line backwards by shrinking one view from its right end, so callers ask for the parts in
 * reverse order. A failed take or takeNumber leaves the view untouched.
 */
#include "RightCursor.h"

// QStringView::toInt is defined with QString.
#include <QString>

bool RightCursor::take(QStringView suffix) {
    if (!m_rest.endsWith(suffix))
        return false;
    m_rest.chop(suffix.size());
    return true;
}

std::optional<int> RightCursor::takeNumber(bool mayBeNegative) {
    qsizetype digits = 0;
    while (digits < m_rest.size()) {
        const QChar c = m_rest[m_rest.size() - 1 - digits];
        if (c < u'0' || c > u'9')
            break;
        ++digits;
    }
    // A seventh digit rejects the whole run rather than splitting it: "1234567" gives nothing.
    if (digits == 0 || digits > 6)
        return std::nullopt;
    const QStringView number = m_rest.right(digits);
    if (digits > 1 && number.front() == u'0')
        return std::nullopt;
    int value = number.toInt();
    m_rest.chop(digits);
    // "-0" is never written: the minus of a zero belongs to the text before it.
    if (mayBeNegative && m_rest.endsWith(u'-') && value != 0) {
        m_rest.chop(1);
        value = -value;
    }
    return value;
}

bool RightCursor::takeExact(int expected) {
    // A number other than the expected one is still consumed.
    const auto n = takeNumber();
    return n && *n == expected;
}
