#pragma once

#include "ProtocolScan.h"
#include "ResultsFolder.h"

#include <QDialog>

// The lines of the results files that are no results, with their computer, line number and why
// each is none, and the files that gave no results or not all of them, with the reason: where a
// teacher looks when a result is missing. Likewise the lines of the protocol file that are no
// test's block as the program writes it: cut short, edited, or not text at all.
class StrayLinesDialog : public QDialog {
    Q_OBJECT
public:
    StrayLinesDialog(const QList<StrayLine>& strays, qsizetype strayCount,
                     const QList<SkippedFile>& skipped, const QList<BadBlock>& badBlocks = {},
                     qsizetype badBlockCount = 0, QWidget* parent = nullptr);
};
