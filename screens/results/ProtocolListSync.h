#pragma once

#include <QObject>
#include <QStringList>

class QListWidget;
class QListWidgetItem;

// Keeps the results screen's list box showing the protocol list as it is. The engine appends to
// that plain list without telling anyone, also while the results are up (a stop confirmed in a
// box that stayed open after the time ran out), so the list box catches up each time the event
// loop has nothing left to do: before the screen could be seen stale.
class ProtocolListSync : public QObject {
public:
    // Owned by the list box; each line is shown `itemHeight` pixels high.
    ProtocolListSync(const QStringList& protocol, QListWidget* list, int itemHeight);

    // Brings the list box up to date: lines added at the end are appended, anything else
    // fills it anew. A hidden list box is left alone.
    void Sync();

    // A line wider than the list ends in "…": its tip shows it whole.
    static void SetWholeLineTip(QListWidget* list, QListWidgetItem* item);

private:
    void Append(const QString& line);

    const QStringList& protocol_;
    QListWidget* list_;
    const int itemHeight_;
};
