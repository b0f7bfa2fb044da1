#pragma once

#include <QStyledItemDelegate>

// Draws the rows whose result does not count in grey, in every column, selected or not, at a
// contrast that stays readable; the attempt column says it in words as well.
class AttemptRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
