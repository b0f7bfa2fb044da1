#pragma once

#include <QByteArrayView>

// One line of a file as it was read, before it is decoded.
struct TextLine {
    QByteArrayView bytes; // without its line end; of a line beyond the line cap, only its start
    // False for a last line with no LF after it: a writer may be in the middle of it, or a hand
    // edit left it so.
    bool ended = true;
    bool overLong = false; // longer than the line cap; the rest of it was not kept
};
