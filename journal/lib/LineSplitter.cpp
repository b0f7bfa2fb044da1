/*
 * Hands a line to the sink straight from the chunk when it lies whole there, otherwise through
 * m_pending, which carries its beginning from one feed to the next. Call finish after the last
 * chunk; it also clears the state for another run.
 */
#include "LineSplitter.h"

LineSplitter::LineSplitter(qsizetype lineCap, Sink sink)
    : m_lineCap(lineCap), m_sink(std::move(sink)) {}

void LineSplitter::feed(QByteArrayView chunk) {
    qsizetype start = 0;
    while (start < chunk.size()) {
        const qsizetype lf = chunk.indexOf('\n', start);
        if (lf < 0) {
            keep(chunk.sliced(start));
            return;
        }
        const QByteArrayView part = chunk.sliced(start, lf - start);
        if (!m_pendingStarted && part.size() <= m_lineCap) {
            // The common case: the whole line lies in this chunk and is handed on in place.
            emitLine(part, true, false);
        } else {
            keep(part);
            emitLine(m_pending, true, m_pendingOverLong);
            m_pending.clear();
            m_pendingOverLong = false;
            m_pendingStarted = false;
        }
        start = lf + 1;
    }
}

void LineSplitter::finish() {
    // After a final LF nothing is started, so no extra empty line is handed on.
    if (m_pendingStarted)
        emitLine(m_pending, false, m_pendingOverLong);
    m_pending.clear();
    m_pendingOverLong = false;
    m_pendingStarted = false;
}

void LineSplitter::keep(QByteArrayView part) {
    m_pendingStarted = m_pendingStarted || !part.isEmpty();
    // With a cap of 10 and 8 bytes held, a part of 5 adds 2 and marks the line over-long.
    const qsizetype room = m_lineCap - m_pending.size();
    if (part.size() > room) {
        m_pendingOverLong = true;
        part = part.first(qMax<qsizetype>(room, 0));
    }
    m_pending.append(part);
}

void LineSplitter::emitLine(QByteArrayView bytes, bool ended, bool overLong) {
    // The last byte kept of a cut line is not its line end, so a CR there stays.
    if (overLong) {
        bytes = bytes.first(qMin(bytes.size(), m_lineCap));
    } else if (bytes.endsWith('\r')) {
        bytes.chop(1);
    }
    m_sink(TextLine{bytes, ended, overLong});
}
