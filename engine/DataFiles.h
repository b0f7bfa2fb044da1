#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The results file and "Protokol" as the screens and the engine hand their lines over: to a
// writer in this thread (DataFileWriter) or to one in a thread of its own (BackgroundFiles), so
// that a slow network folder never holds up the screen. Whatever cannot be written is kept and
// tried again, as DataFileWriter says.
class DataFiles {
public:
    // Hears, on the thread that handed the lines over, whether they are in the file now.
    using Done = std::function<void(bool written)>;

    virtual ~DataFiles() = default;

    // The lines as one block at the end of the file, behind whatever is kept for it.
    virtual void Append(const QString& fileName, const QStringList& lines, Done done) = 0;
    // Tries again what is kept for the file.
    virtual void Flush(const QString& fileName, Done done) = 0;
    // The file's path, for messages.
    virtual QString PathOf(const QString& fileName) const = 0;

    // Starts the work and waits for its answer, taking events meanwhile so that the screen goes
    // on drawing and the countdown on counting. True when the program ends meanwhile.
    static bool Await(const std::function<void(Done)>& start);
};
