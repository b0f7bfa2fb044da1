#include "GradeScale.h"

#include <QPainter>
#include <array>

namespace {

struct Cell {
    int left;
    int right; // first pixel after the cell
    QColor fill;
};

// The cells are a little uneven so that each stands under its number in the caption above.
const std::array<Cell, 11> kCells = {{
    {1, 7, QColor(128, 128, 128)},
    {7, 23, Qt::blue},
    {23, 46, Qt::blue},
    {46, 69, Qt::cyan},
    {69, 93, Qt::cyan},
    {93, 116, Qt::green},
    {116, 139, Qt::green},
    {139, 163, Qt::yellow},
    {163, 186, Qt::yellow},
    {186, 209, Qt::red},
    {209, 233, Qt::red},
}};

constexpr int kTop = 1;
constexpr int kBottom = 13; // first row after the cells

} // namespace

std::pair<int, int> GradeCellSpan(int grade) {
    const Cell& cell = kCells.at(static_cast<std::size_t>(grade));
    return {cell.left, cell.right};
}

QImage DrawGradeScale() {
    QImage image(233, 15, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    for (const Cell& cell : kCells) {
        const QRect area(cell.left, kTop, cell.right - cell.left, kBottom - kTop);
        painter.fillRect(area, cell.fill);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    return image;
}
