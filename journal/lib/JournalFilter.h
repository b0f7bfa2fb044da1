#pragma once

#include <QCollator>
#include <QDate>
#include <QSortFilterProxyModel>

class JournalModel;

// What the table shows: one class or all, one day, a span of days (a term, a quarter) or all,
// and the pupils whose name holds the
// searched text, in any case and with ё and е as one letter; sorted by any column.
class JournalFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit JournalFilter(JournalModel* source, QObject* parent = nullptr);

    // An empty class or a null date shows all; a span's null end leaves it open that way.
    void setClassName(const QString& className);
    void setDate(const QDate& date); // one day
    void setDateSpan(const QDate& from, const QDate& to);
    void setPupilSearch(const QString& text);

    QString className() const { return m_className; }
    // The one day shown; null when all days or a span of several are shown.
    QDate date() const { return m_from == m_to ? m_from : QDate(); }
    QDate dateFrom() const { return m_from; }
    QDate dateTo() const { return m_to; }
    QString pupilSearch() const { return m_search; }
    // Whether the search lets this name through, for the pupils of a class list with no row.
    bool acceptsPupil(const QString& pupil) const;

signals:
    // The class, the date or the search changed what the table shows, as opposed to new rows
    // arriving from the folder.
    void rowsFilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Compares the results themselves: going through item data for each of the 1.7 million
    // comparisons of sorting 100 000 rows would cost most of a second.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    JournalModel* m_source;
    QString m_className;
    QDate m_from;
    QDate m_to;
    QString m_search;
    QString m_foldedSearch; // as names are compared with it
    QCollator m_collator;   // names alphabetically, classes with "9" before "10"
};
