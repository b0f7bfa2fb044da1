/*
 * Runs at every aboutToBlock of the event dispatcher, so the check is kept cheap: the row count
 * and the last row's text decide between doing nothing, appending and refilling.
 */
#include "ProtocolListSync.h"

#include <QAbstractEventDispatcher>
#include <QListWidget>

// Holds the protocol by reference: it must outlive the list box, which owns this object.
ProtocolListSync::ProtocolListSync(const QStringList& protocol, QListWidget* list, int itemHeight)
    : QObject(list), protocol_(protocol), list_(list), itemHeight_(itemHeight) {
    connect(QAbstractEventDispatcher::instance(list->thread()),
            &QAbstractEventDispatcher::aboutToBlock, this, &ProtocolListSync::Sync);
}

void ProtocolListSync::Sync() {
    if (!list_->isVisible())
        return;
    const int shown = list_->count();
    // The count test comes first to keep the index in range. With 3 rows shown and 5 lines,
    // protocol_[2] must match the last row; then protocol_[3] and [4] are appended.
    const bool onlyGrew = shown <= protocol_.size() &&
                          (shown == 0 || list_->item(shown - 1)->text() == protocol_[shown - 1]);
    if (shown == protocol_.size() && onlyGrew)
        return;
    if (!onlyGrew) {
        list_->clear();
        for (const QString& line : protocol_)
            Append(line);
        return;
    }
    for (qsizetype i = shown; i < protocol_.size(); ++i)
        Append(protocol_[i]);
}

void ProtocolListSync::Append(const QString& line) {
    auto* item = new QListWidgetItem(line, list_);
    item->setSizeHint(QSize(0, itemHeight_));
    SetWholeLineTip(list_, item);
}

void ProtocolListSync::SetWholeLineTip(QListWidget* list, QListWidgetItem* item) {
    // The line holds the pupil's name: it is escaped and never read as markup.
    const QString line = item->text();
    // Measured against the viewport's width at the time of the call.
    if (list->fontMetrics().horizontalAdvance(line) > list->viewport()->width())
        item->setToolTip(QStringLiteral("<p style=\"white-space:pre-wrap\">") +
                         line.toHtmlEscaped() + QStringLiteral("</p>"));
}
