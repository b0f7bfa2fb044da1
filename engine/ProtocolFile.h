#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

class DataFileWriter;

inline constexpr QLatin1StringView kProtocolFileName("Protokol");

// Saves the protocol of each finished test as one block at the end of the protocol file: the
// separator line, every line of the protocol list, and a closing blank line. Once handed over,
// a block is the writer's: if it cannot be written now, it is kept and goes out in front of the
// next one, or wherever the program's end puts it, so no protocol is lost.
class ProtocolFile {
public:
    ProtocolFile(DataFileWriter& files, QString separator);

    // Closes the block, hands it to the writer and empties the list; true when it is written.
    bool Save(QStringList& protocol);
    // Tries the kept blocks again; true when none is left.
    bool Retry();

    QString Path() const;

private:
    DataFileWriter& files_;
    QString separator_;
};
