/*
 * Splits an entry at its last opening bracket, so a name may hold brackets itself; an empty class
 * is accepted.
 */
#include "PupilEntry.h"

std::optional<PupilEntry> PupilEntry::split(QStringView entry, Fault* whyNot) {
    const auto fail = [whyNot](Fault fault) {
        if (whyNot)
            *whyNot = fault;
        return std::nullopt;
    };
    if (!entry.endsWith(u')'))
        return fail(Fault::NoClass);
    const qsizetype open = entry.lastIndexOf(u'(');
    if (open < 0)
        return fail(Fault::NoClass);
    const QStringView name = entry.left(open).trimmed();
    if (name.isEmpty())
        return fail(Fault::NoPupil);
    // Leaves out both brackets: "A (5)" has size 5 and open 2, giving length 1.
    return PupilEntry{name.toString(), entry.mid(open + 1, entry.size() - open - 2).toString()};
}
