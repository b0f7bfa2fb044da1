#pragma once

#include <QString>

class QIODevice;

// `termiko-journal --csv [FOLDER]`: the CSV of all results of the folder on out; on err each
// stray line as "COMPUTER:LINE: not a results line (REASON)", each results line without its line
// end as "COMPUTER:LINE: no line end, may be cut short", and each file that gave no results or not
// all of them with the reason, control characters of a name shown as \xHH or \uHHHH and never
// sent raw. Returns the exit status: 0 when the folder could be read, 2 when it could not.
class CsvCommand {
public:
    static constexpr int FolderUnreadable = 2;

    static int run(const QString& folder, QIODevice& out, QIODevice& err);
};
