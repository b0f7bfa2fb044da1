/*
 * Recolours rows marked as not counted once the base class has filled in the style option, so the
 * grey is worked out from the colours the row would otherwise have.
 */
#include "AttemptRowDelegate.h"

#include "JournalModel.h"
#include "ReadableGrey.h"

void AttemptRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant counted = index.data(JournalModel::CountedRole);
    // A model without this role gives an invalid value, and the row keeps its normal colours.
    if (!counted.isValid() || counted.toBool())
        return;
    QPalette& palette = option->palette;
    // The style picks a group by the widget's state, so all three change.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text,
                         ReadableGrey::on(palette.color(group, QPalette::Base),
                                          palette.color(group, QPalette::Text)));
        palette.setColor(group, QPalette::HighlightedText,
                         ReadableGrey::on(palette.color(group, QPalette::Highlight),
                                          palette.color(group, QPalette::HighlightedText)));
    }
}
