#include "JournalFilter.h"

#include "JournalModel.h"

#include <algorithm>

namespace {

// Russian and Belarusian print "е" for "ё" as often as not, and class lists differ: "Ковалёва"
// is found by "ковалева" and "Ковалева" by "ковалёва". A name from a macOS editor may write ё as
// е and a combining diaeresis. Case is left to the comparison.
QString FoldedForSearch(const QString& text) {
    const auto needsFolding = [](QChar c) { return c == u'ё' || c == u'Ё' || c == QChar(0x0308); };
    if (std::none_of(text.begin(), text.end(), needsFolding))
        return text; // shared, not copied: most names hold no ё
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'ё')
            folded += u'е';
        else if (c == u'Ё')
            folded += u'Е';
        else if (c == QChar(0x0308) && !folded.isEmpty() &&
                 (folded.back() == u'е' || folded.back() == u'Е'))
            continue;
        else
            folded += c;
    }
    return folded;
}

} // namespace

JournalFilter::JournalFilter(JournalModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), m_source(source) {
    setSourceModel(source);
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Appended rows are placed and filtered as they arrive.
    setDynamicSortFilter(true);
}

void JournalFilter::setClassName(const QString& className) {
    if (className == m_className)
        return;
    m_className = className;
    invalidateRowsFilter();
    emit rowsFilterChanged();
}

void JournalFilter::setDate(const QDate& date) {
    setDateSpan(date, date);
}

void JournalFilter::setDateSpan(const QDate& from, const QDate& to) {
    // Days picked the wrong way round still mean the days between them.
    const bool swapped = from.isValid() && to.isValid() && to < from;
    const QDate first = swapped ? to : from;
    const QDate last = swapped ? from : to;
    if (first == m_from && last == m_to)
        return;
    m_from = first;
    m_to = last;
    invalidateRowsFilter();
    emit rowsFilterChanged();
}

void JournalFilter::setPupilSearch(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == m_search)
        return;
    m_search = trimmed;
    m_foldedSearch = FoldedForSearch(trimmed);
    invalidateRowsFilter();
    emit rowsFilterChanged();
}

bool JournalFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const ResultRecord& r = m_source->record(sourceRow);
    if (!m_className.isEmpty() && r.className != m_className)
        return false;
    const QDate day = r.when.date();
    if ((m_from.isValid() && day < m_from) || (m_to.isValid() && day > m_to))
        return false;
    return acceptsPupil(r.pupil);
}

bool JournalFilter::acceptsPupil(const QString& pupil) const {
    return m_search.isEmpty() ||
           FoldedForSearch(pupil).contains(m_foldedSearch, Qt::CaseInsensitive);
}

bool JournalFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const ResultRecord& a = m_source->record(left.row());
    const ResultRecord& b = m_source->record(right.row());
    switch (left.column()) {
    case JournalModel::Computer:
        return m_collator.compare(a.computer, b.computer) < 0;
    case JournalModel::Pupil:
        return m_collator.compare(a.pupil, b.pupil) < 0;
    case JournalModel::Class:
        return m_collator.compare(a.className, b.className) < 0;
    case JournalModel::DateTime:
        return a.when < b.when;
    case JournalModel::Score:
        return a.score < b.score;
    case JournalModel::Grade:
        return a.grade < b.grade;
    case JournalModel::Seconds:
        return a.seconds < b.seconds;
    case JournalModel::Attempt:
        return Attempts::lessThan(m_source->attempt(left.row()), m_source->attempt(right.row()));
    }
    return false;
}
