#include "TitleFrame.h"

#include <algorithm>
#include <cstring>

void PaintFrameRings(QImage& image, QPoint origin, QSize frame,
                     const std::array<QRgb, 52>& rings) {
    const int ringCount = static_cast<int>(rings.size());
    const int fw = frame.width();
    const int fh = frame.height();
    const int x0 = origin.x();
    const int x1 = origin.x() + image.width(); // exclusive
    uchar* bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const size_t rowBytes = size_t(image.width()) * sizeof(QRgb);

    // Row by row, in three runs: the left corner part, where the distance to the left edge
    // decides, the run across in the row's own ring, and the right corner part. Rows farther
    // than the last ring from the top and the bottom are all alike and are copied.
    int previousRowRing = -1;
    for (int row = 0; row < image.height(); ++row) {
        const int y = origin.y() + row;
        const int dv = std::min(y, fh - y);
        if (dv < 0) {
            previousRowRing = -1;
            continue;
        }
        auto* line = reinterpret_cast<QRgb*>(bits + row * bytesPerLine);
        const int rowRing = std::min(dv, ringCount);
        if (rowRing == ringCount && previousRowRing == ringCount) {
            memcpy(line, bits + (row - 1) * bytesPerLine, rowBytes);
            continue;
        }
        previousRowRing = rowRing;
        const int cap = rowRing;

        for (int x = std::max(x0, 0), end = std::min(x1, cap); x < end; ++x)
            line[x - x0] = rings[static_cast<size_t>(x)];
        if (dv < ringCount) {
            const int from = std::max(x0, cap);
            const int to = std::min(x1, fw - cap + 1);
            if (from < to)
                std::fill(line + (from - x0), line + (to - x0), rings[static_cast<size_t>(dv)]);
        }
        for (int x = std::max(x0, fw - cap + 1), end = std::min(x1, fw + 1); x < end; ++x)
            line[x - x0] = rings[static_cast<size_t>(fw - x)];
    }
}
