#pragma once

#include <QString>

class QIODevice;

// `termiko-journal --xlsx FILE [FOLDER]`: the workbook of all results of the folder, with the
// folder's class lists for the order and the absent pupils, and when the folder has a protocol
// file, the analysis of all its tasks on a last sheet, written to FILE; of a pupil's attempts on
// a day, the best is marked as the one that counts. Returns the exit status: 0 when written, 1
// when the file could not be written or is in the working folder, which the journal never
// writes, 2 when the folder could not be read.
class XlsxCommand {
public:
    static constexpr int NotWritten = 1;
    static constexpr int FolderUnreadable = 2;

    static int run(const QString& file, const QString& folder, QIODevice& err);
};
