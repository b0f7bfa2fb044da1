#pragma once

#include <QString>
#include <QStringList>

// Saves the protocol of each finished test as one block at the end of the protocol file: the
// separator line, every line of the protocol list, and a closing blank line. A block that could
// not be written is kept and goes out in front of the next one, so no protocol is lost while the
// program runs.
class ProtocolFile {
public:
    ProtocolFile(QString path, QString separator);

    // Adds the closing blank line (once per block, however often saving is tried) and writes
    // the kept blocks and this one in one write. On success the list is emptied.
    bool Save(QStringList& protocol);
    // Keeps the block for the next save and empties the list.
    void Keep(QStringList& protocol);

    const QString& Path() const { return path_; }
    bool HasKeptBlocks() const { return !kept_.isEmpty(); }

private:
    void CloseBlock(QStringList& protocol);

    QString path_;
    QString separator_;
    QStringList kept_;
    bool blankAdded_ = false;
};
