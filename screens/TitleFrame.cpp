#include "TitleFrame.h"

#include <algorithm>

void PaintFrameRings(QImage& image, QPoint origin, QSize frame, const std::array<QRgb, 52>& rings) {
    const int ringCount = static_cast<int>(rings.size());
    const int fw = frame.width();
    const int fh = frame.height();
    const int x0 = origin.x();
    const int x1 = origin.x() + image.width(); // exclusive

    // Row by row, in three runs: the left corner part, where the distance to the left edge
    // decides, the run across in the row's own ring, and the right corner part.
    for (int row = 0; row < image.height(); ++row) {
        const int y = origin.y() + row;
        const int dv = std::min(y, fh - y);
        if (dv < 0)
            continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const int cap = std::min(dv, ringCount);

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
