#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

class DataFiles;

inline constexpr QLatin1StringView kProtocolFileName("Protokol");

// Saves the protocol of each finished test as one block at the end of the protocol file: the
// separator line, every line of the protocol list, and a closing blank line. Once handed over,
// a block is the writer's: if it cannot be written now, it is kept and goes out in front of the
// next one, or wherever the program's end puts it, so no protocol is lost.
class ProtocolFile {
public:
    ProtocolFile(DataFiles& files, QString separator);

    // Closes the block, hands it to the writer and empties the list; true when it is written.
    // Waits for the writer, taking events meanwhile.
    bool Save(QStringList& protocol);
    // The same without waiting, for the program's end, which waits for the writer itself.
    void Hand(QStringList& protocol);
    // Tries the kept blocks again; true when none is left.
    bool Retry();

    QString Path() const;

private:
    DataFiles& files_;
    QString separator_;
};
