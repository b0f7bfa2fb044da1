#include "StrayLinesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidgetItem* Item(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QLabel* PlainLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

StrayLinesDialog::StrayLinesDialog(const QList<StrayLine>& strays, qsizetype strayCount,
                                   const QList<SkippedFile>& skipped, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Stray lines and files left out"));
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(PlainLabel(tr("Lines that are not results lines: %1").arg(strayCount)));
    auto* lines = new QTableWidget(int(strays.size()), 4);
    lines->setObjectName(QStringLiteral("strayLines"));
    lines->setHorizontalHeaderLabels(
        {tr("Computer"), tr("Line"), tr("Why not a result"), tr("Text")});
    for (int row = 0; row < strays.size(); ++row) {
        const StrayLine& s = strays.at(row);
        lines->setItem(row, 0, Item(s.computer));
        lines->setItem(row, 1, Item(QString::number(s.line)));
        lines->setItem(row, 2, Item(StrayLine::reasonText(s.reason)));
        lines->setItem(row, 3, Item(s.text));
    }
    lines->resizeColumnToContents(2);
    lines->horizontalHeader()->setStretchLastSection(true);
    lines->verticalHeader()->hide();
    layout->addWidget(lines, 3);
    if (strayCount > strays.size())
        layout->addWidget(
            PlainLabel(tr("Only the first lines of each file are listed; %1 more are not.")
                           .arg(strayCount - strays.size())));

    layout->addWidget(
        PlainLabel(tr("Files that gave no results, or not all of them: %1").arg(skipped.size())));
    auto* files = new QTableWidget(int(skipped.size()), 2);
    files->setObjectName(QStringLiteral("skippedFiles"));
    files->setHorizontalHeaderLabels({tr("File"), tr("Reason")});
    for (int row = 0; row < skipped.size(); ++row) {
        files->setItem(row, 0, Item(skipped.at(row).name));
        files->setItem(row, 1, Item(ResultsFolder::reasonText(skipped.at(row).reason)));
    }
    files->horizontalHeader()->setStretchLastSection(true);
    files->verticalHeader()->hide();
    layout->addWidget(files, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(720, 480);
}
