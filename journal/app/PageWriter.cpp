/*
 * Lays text out downwards on a page by moving one offset, m_y, and starts a new page when the next
 * piece would reach the footer. printTwice drives it: one writer runs the content without drawing
 * to learn the page count, and a second runs it again with that count and draws. Both passes share
 * a painter and its fonts, so they measure alike and break pages at the same places. Column
 * settings must come before the rows that use them, and finish() comes last, because a page's
 * footer is written only when the page is left.
 */
#include "PageWriter.h"

#include "ReadableGrey.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qreal TextPoints = 9;
constexpr qreal HeadingPoints = 13;
constexpr qreal MarginMm = 15;

} // namespace

PageSurface PageSurface::of(QPagedPaintDevice* device) {
    const QMarginsF set = device->pageLayout().margins(QPageLayout::Millimeter);
    // Margins are only ever widened: a device set to 20 mm at the left and 5 mm at the top ends
    // with 20 and 15.
    device->setPageMargins(QMarginsF(std::max(set.left(), MarginMm), std::max(set.top(), MarginMm),
                                     std::max(set.right(), MarginMm),
                                     std::max(set.bottom(), MarginMm)),
                           QPageLayout::Millimeter);
    // The lambda keeps the bare device pointer, so the device must outlive the surface.
    return {device, [device] { return device->newPage(); }};
}

PageWriter::PageWriter(QPainter* painter, const PageSurface& surface, bool draw, int totalPages,
                       QStringList* footers)
    : m_painter(painter), m_surface(surface), m_draw(draw), m_totalPages(totalPages),
      m_footers(footers), m_width(surface.device->width()), m_height(surface.device->height()) {
    QFont font = painter->font();
    font.setPointSizeF(TextPoints);
    font.setBold(false);
    painter->setFont(font);
    // Taken from the text font just set, in whole pixels: a font 20 high gives rows of 26.
    m_rowHeight = painter->fontMetrics().height() * 13 / 10;
}

bool PageWriter::fits(int height) const {
    // The last two rows of a page are the footer's.
    return m_y + height <= m_height - 2 * m_rowHeight;
}

void PageWriter::heading(const QString& text) {
    const QFont font = m_painter->font();
    QFont big = font;
    big.setPointSizeF(HeadingPoints);
    big.setBold(true);
    m_painter->setFont(big);
    const QRect bounds =
        m_painter->boundingRect(QRect(0, m_y, m_width, m_height), Qt::TextWordWrap, text);
    // At the top of a page a heading stays put even if it is too tall, since another page would
    // give it no more room. The text font is put back around newPage() because the footer is drawn
    // in whatever font is current.
    if (!fits(bounds.height()) && m_y > 0) {
        m_painter->setFont(font);
        newPage();
        m_painter->setFont(big);
    }
    const QRect box(0, m_y, m_width, bounds.height());
    if (m_draw)
        m_painter->drawText(box, Qt::TextWordWrap, text);
    m_y += bounds.height() + m_rowHeight / 2;
    m_painter->setFont(font);
}

void PageWriter::paragraph(const QString& text) {
    const QRect bounds =
        m_painter->boundingRect(QRect(0, 0, m_width, m_height), Qt::TextWordWrap, text);
    block(bounds.height(),
          [this, &text](const QRect& box) { m_painter->drawText(box, Qt::TextWordWrap, text); });
}

void PageWriter::block(int height, const std::function<void(const QRect&)>& paint) {
    if (!fits(height) && m_y > 0)
        newPage();
    const QRect box(0, m_y, m_width, height);
    if (m_draw) {
        m_painter->save();
        paint(box);
        m_painter->restore();
    }
    m_y += height;
}

// A column beyond those set has share 0 and so no width. Rounding down keeps columns whose shares
// add up to 1 within the page.
int PageWriter::columnWidth(int column) const {
    return int(m_width * m_columns.value(column).share);
}

void PageWriter::row(const QStringList& cells, bool header, bool greyed) {
    QFont font = m_painter->font();
    font.setBold(header);
    m_painter->setFont(font);
    const int pad = m_rowHeight / 4;
    const auto wraps = [&](int column) { return header || m_columns.value(column).wraps; };
    int height = m_rowHeight;
    for (int column = 0; column < cells.size(); ++column) {
        if (!wraps(column))
            continue;
        const QRect need =
            m_painter->boundingRect(QRect(0, 0, columnWidth(column) - 2 * pad, m_height),
                                    Qt::TextWordWrap, cells.at(column));
        // A data row grows only by its extra lines: with a font 20 high and rows of 26, a cell
        // wrapped to two lines needs 40 and makes the row 26 + 40 - 20 = 46.
        height = std::max(height,
                          header ? need.height() + 2 * pad
                                 : m_rowHeight + need.height() - m_painter->fontMetrics().height());
    }
    if (!fits(height)) {
        newPage();
        // The repeated heading row leaves the painter in plain weight and moves m_y down, so the
        // row's own place is read from m_y only afterwards. A heading row does not repeat the one
        // before it.
        if (!header && !m_header.isEmpty())
            row(m_header, true);
        m_painter->setFont(font);
    }
    if (header)
        m_header = cells;
    if (greyed)
        m_painter->setPen(ReadableGrey::on(Qt::white, Qt::black));
    int x = 0;
    for (int column = 0; column < cells.size(); ++column) {
        const int w = columnWidth(column);
        const Qt::Alignment align =
            m_columns.value(column).alignRight ? Qt::AlignRight : Qt::AlignLeft;
        const QRect box(x + pad, m_y, w - 2 * pad, height);
        if (m_draw && wraps(column))
            m_painter->drawText(box, int(align | Qt::AlignVCenter | Qt::TextWordWrap),
                                cells.at(column));
        else if (m_draw)
            m_painter->drawText(
                box, int(align | Qt::AlignVCenter),
                m_painter->fontMetrics().elidedText(cells.at(column), Qt::ElideRight, w - 2 * pad));
        x += w;
    }
    m_y += height;
    if (m_draw) {
        m_painter->setPen(header ? Qt::black : Qt::lightGray);
        m_painter->drawLine(0, m_y, m_width, m_y);
    }
    m_painter->setPen(Qt::black);
    font.setBold(false);
    m_painter->setFont(font);
}

// The footer goes first, while the device is still on the page it belongs to. When only counting,
// the device is left alone but the count and offset move on just the same.
void PageWriter::newPage() {
    footer();
    if (m_draw)
        m_surface.newPage();
    ++m_pages;
    m_y = 0;
}

void PageWriter::finish() {
    footer();
}

// The print date at the left, "page N of M" at the right.
void PageWriter::footer() {
    if (!m_draw)
        return;
    const QString page = QCoreApplication::translate("JournalPrinter", "Page %1 of %2")
                             .arg(m_pages)
                             .arg(m_totalPages);
    // Reached only in the drawing pass, so the caller's list gets one entry a page although the
    // content runs twice.
    if (m_footers)
        m_footers->append(page);
    const QRect line(0, m_height - m_rowHeight, m_width, m_rowHeight);
    m_painter->drawText(line, int(Qt::AlignLeft | Qt::AlignBottom),
                        QCoreApplication::translate("JournalPrinter", "Printed %1")
                            .arg(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
    m_painter->drawText(line, int(Qt::AlignRight | Qt::AlignBottom), page);
}

// The content must ask for the same layout on both runs, or the total in the footers will not
// match the pages drawn.
int PageWriter::printTwice(const PageSurface& surface, QStringList* footers,
                           const std::function<void(PageWriter&)>& content) {
    QPainter painter;
    if (!painter.begin(surface.device))
        return 0;
    const QFont font = painter.font();
    const auto layOut = [&](bool draw, int totalPages) {
        // A pass may leave another font behind; starting both from the same one keeps their
        // measurements equal.
        painter.setFont(font);
        PageWriter writer(&painter, surface, draw, totalPages, footers);
        content(writer);
        writer.finish();
        return writer.pages();
    };
    const int pages = layOut(false, 0);
    layOut(true, pages);
    painter.end();
    return pages;
}
