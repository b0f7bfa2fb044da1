#pragma once

#include <QDate>
#include <QSortFilterProxyModel>

class JournalModel;

// What the table shows: one class or all, one day or all, and the pupils whose name holds the
// searched text; sorted by any column.
class JournalFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit JournalFilter(JournalModel* source, QObject* parent = nullptr);

    // An empty class or a null date shows all.
    void setClassName(const QString& className);
    void setDate(const QDate& date);
    void setPupilSearch(const QString& text);

    QString className() const { return m_className; }
    QDate date() const { return m_date; }
    QString pupilSearch() const { return m_search; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    JournalModel* m_source;
    QString m_className;
    QDate m_date;
    QString m_search;
};
