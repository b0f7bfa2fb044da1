/*
 * Builds the whole dialog in its constructor from lists the caller has already gathered: a label
 * and a read-only table for each kind of trouble, then the Close button. The lists are copied into
 * table items, so nothing here refers to them afterwards. Counts are passed beside two of the
 * lists because a list may hold fewer entries than were found; labels state the count, while
 * tables have a row for each entry in the list.
 */
#include "StrayLinesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Leaving out the editable flag makes the cell read-only, yet it can still be selected. The table
// takes ownership once the item is set.
QTableWidgetItem* Item(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Plain text keeps Qt from taking anything that looks like markup in the words for formatting. The
// label has no parent until the layout adds it.
QLabel* PlainLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

StrayLinesDialog::StrayLinesDialog(const QList<StrayLine>& strays, qsizetype strayCount,
                                   const QList<SkippedFile>& skipped,
                                   const QList<BadBlock>& badBlocks, qsizetype badBlockCount,
                                   QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Stray lines and files left out"));
    auto* layout = new QVBoxLayout(this);

    // A table is said by its own name, not by the label over it: the label's words name it.
    const QString linesTitle = tr("Lines that are not results lines: %1").arg(strayCount);
    layout->addWidget(PlainLabel(linesTitle));
    auto* lines = new QTableWidget(int(strays.size()), 4);
    lines->setObjectName(QStringLiteral("strayLines"));
    // The title already holds the count, so a screen reader announces the number together with the
    // table's name.
    lines->setAccessibleName(linesTitle);
    // Tab goes on to the next table and the button, as in the journal's window; the arrows move
    // within the table. Otherwise the keyboard could never leave the first table.
    lines->setTabKeyNavigation(false);
    lines->setHorizontalHeaderLabels(
        {tr("Computer"), tr("Line"), tr("Why not a result"), tr("Text")});
    for (int row = 0; row < strays.size(); ++row) {
        const StrayLine& s = strays.at(row);
        lines->setItem(row, 0, Item(s.computer));
        lines->setItem(row, 1, Item(QString::number(s.line)));
        lines->setItem(row, 2, Item(StrayLine::reasonText(s.reason)));
        lines->setItem(row, 3, Item(s.text));
    }
    // Done after the rows are filled, because the width is measured from the cells. The last
    // column, the text, takes what is left.
    lines->resizeColumnToContents(2);
    lines->horizontalHeader()->setStretchLastSection(true);
    lines->verticalHeader()->hide();
    layout->addWidget(lines, 3);
    // With 250 lines found and 100 listed, the note speaks of 150 more; when all are listed there
    // is no note.
    if (strayCount > strays.size())
        layout->addWidget(
            PlainLabel(tr("Only the first lines of each file are listed; %1 more are not.")
                           .arg(strayCount - strays.size())));

    const QString filesTitle =
        tr("Files that gave no results, or not all of them: %1").arg(skipped.size());
    layout->addWidget(PlainLabel(filesTitle));
    auto* files = new QTableWidget(int(skipped.size()), 2);
    files->setObjectName(QStringLiteral("skippedFiles"));
    files->setAccessibleName(filesTitle);
    files->setTabKeyNavigation(false);
    files->setHorizontalHeaderLabels({tr("File"), tr("Reason")});
    for (int row = 0; row < skipped.size(); ++row) {
        files->setItem(row, 0, Item(skipped.at(row).name));
        files->setItem(row, 1, Item(ResultsFolder::reasonText(skipped.at(row).reason)));
    }
    files->horizontalHeader()->setStretchLastSection(true);
    files->verticalHeader()->hide();
    // The stretch factors 3, 1 and, for the protocol, 2 share out the height, so the stray lines
    // get the most room.
    layout->addWidget(files, 1);

    // Decided by the count, not by the list. Unlike the two tables above, which appear even when
    // empty, this one and its label are left out when there is nothing to report.
    if (badBlockCount > 0) {
        const QString protocolTitle =
            tr("Lines of the protocol that are no test: %1").arg(badBlockCount);
        layout->addWidget(PlainLabel(protocolTitle));
        auto* protocol = new QTableWidget(int(badBlocks.size()), 3);
        protocol->setObjectName(QStringLiteral("badBlocks"));
        protocol->setAccessibleName(protocolTitle);
        protocol->setTabKeyNavigation(false);
        protocol->setHorizontalHeaderLabels({tr("Line"), tr("Why not a test"), tr("Text")});
        for (int row = 0; row < badBlocks.size(); ++row) {
            const BadBlock& b = badBlocks.at(row);
            protocol->setItem(row, 0, Item(QString::number(b.faultLine)));
            protocol->setItem(row, 1, Item(BadBlock::reasonText(b.reason)));
            protocol->setItem(row, 2, Item(b.text));
        }
        protocol->resizeColumnToContents(1);
        protocol->horizontalHeader()->setStretchLastSection(true);
        protocol->verticalHeader()->hide();
        layout->addWidget(protocol, 2);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Qt's own word stays English where the system lacks Qt's translations, and a reader says it.
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // Qt gives the Close button the reject role, so a click arrives as rejected(), not accepted().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(720, 480);
}
