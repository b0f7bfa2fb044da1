#pragma once

#include "TextLine.h"

#include <QByteArray>

#include <functional>

// Cuts bytes that arrive in chunks into lines ending in CR LF or LF. A line may run over many
// chunks; only its first lineCap bytes are kept, so that a file of one endless line costs no
// more memory than a short one.
class LineSplitter {
public:
    using Sink = std::function<void(const TextLine&)>;

    LineSplitter(qsizetype lineCap, Sink sink);

    void feed(QByteArrayView chunk);
    // The end of the file: a last line without its line end is handed on, marked so.
    void finish();

private:
    void keep(QByteArrayView part);
    void emitLine(QByteArrayView bytes, bool ended, bool overLong);

    qsizetype m_lineCap;
    Sink m_sink;
    QByteArray m_pending; // the start of a line that the next chunk continues
    bool m_pendingOverLong = false;
    bool m_pendingStarted = false;
};
