#include "JournalPrinter.h"

#include "AttemptText.h"
#include "JournalModel.h"
#include "ReadableGrey.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

// Shares of the page width, in the table's column order.
constexpr std::array<double, JournalModel::ColumnCount> ColumnShares{0.13, 0.18, 0.08, 0.18,
                                                                     0.08, 0.10, 0.09, 0.16};

QStringList Cells(const ResultRecord& r, const AttemptMarks& attempt) {
    return {r.computer, r.pupil, r.className, r.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            QString::number(r.score),
            // Marked as in the window: the line had no line end and may be cut short.
            r.mayBeCutShort ? QString::number(r.grade) + u'?' : QString::number(r.grade),
            QString::number(r.seconds), AttemptText::cell(attempt)};
}

bool IsNumber(int column) {
    return column >= JournalModel::Score && column <= JournalModel::Seconds;
}

// Lays the journal out page by page. Run once without drawing to count the pages, so that
// every page can say "page N of M", then again to draw.
class PageWriter {
public:
    PageWriter(QPagedPaintDevice* device, QPainter* painter, bool draw, int totalPages,
               QStringList* footers)
        : m_device(device), m_painter(painter), m_draw(draw), m_totalPages(totalPages),
          m_footers(footers), m_width(device->width()), m_height(device->height()) {
        QFont font = painter->font();
        font.setPointSizeF(9);
        painter->setFont(font);
        m_rowHeight = painter->fontMetrics().height() * 13 / 10;
    }

    int pages() const { return m_pages; }

    void heading(const QString& text) {
        QFont font = m_painter->font();
        QFont big = font;
        big.setPointSizeF(13);
        big.setBold(true);
        m_painter->setFont(big);
        const QRect bounds =
            m_painter->boundingRect(QRect(0, m_y, m_width, m_height), Qt::TextWordWrap, text);
        if (m_draw)
            m_painter->drawText(bounds, Qt::TextWordWrap, text);
        m_y = bounds.bottom() + m_rowHeight;
        m_painter->setFont(font);
    }

    void picture(const QImage& image) {
        if (image.isNull())
            return;
        QSize size = image.size();
        size.scale(m_width * 8 / 10, m_height * 4 / 10, Qt::KeepAspectRatio);
        if (m_draw)
            m_painter->drawImage(QRect(QPoint(0, m_y), size), image);
        m_y += size.height() + m_rowHeight;
    }

    // A row of a result that does not count is `greyed`.
    void row(const QStringList& cells, bool header, bool greyed = false) {
        QFont font = m_painter->font();
        font.setBold(header);
        m_painter->setFont(font);
        const int pad = m_rowHeight / 4;
        // A heading is never cut: it wraps within its column and the row grows to hold it. So do
        // an attempt's marks, a few words of our own; a name from a file is cut to its column.
        const auto wraps = [header](int column) {
            return header || column == JournalModel::Attempt;
        };
        int height = m_rowHeight;
        for (int column = 0; column < cells.size(); ++column) {
            if (!wraps(column))
                continue;
            const QRect need =
                m_painter->boundingRect(QRect(0, 0, ColumnWidth(column) - 2 * pad, m_height),
                                        Qt::TextWordWrap, cells.at(column));
            height = std::max(height, header ? need.height() + 2 * pad
                                             : m_rowHeight + need.height() -
                                                   m_painter->fontMetrics().height());
        }
        if (m_y + height > m_height - 2 * m_rowHeight) {
            footer();
            if (m_draw)
                m_device->newPage();
            ++m_pages;
            m_y = 0;
            if (!header)
                row(m_header, true);
            m_painter->setFont(font);
        }
        if (header)
            m_header = cells;
        if (greyed)
            m_painter->setPen(ReadableGrey::on(Qt::white, Qt::black));
        int x = 0;
        for (int column = 0; column < cells.size(); ++column) {
            const int w = ColumnWidth(column);
            const Qt::Alignment align = IsNumber(column) ? Qt::AlignRight : Qt::AlignLeft;
            const QRect box(x + pad, m_y, w - 2 * pad, height);
            if (m_draw && wraps(column))
                m_painter->drawText(box, int(align | Qt::AlignVCenter | Qt::TextWordWrap),
                                    cells.at(column));
            else if (m_draw)
                m_painter->drawText(box, int(align | Qt::AlignVCenter),
                                    m_painter->fontMetrics().elidedText(
                                        cells.at(column), Qt::ElideRight, w - 2 * pad));
            x += w;
        }
        m_painter->setPen(Qt::black);
        m_y += height;
        if (m_draw) {
            m_painter->setPen(header ? Qt::black : Qt::lightGray);
            m_painter->drawLine(0, m_y, m_width, m_y);
            m_painter->setPen(Qt::black);
        }
        font.setBold(false);
        m_painter->setFont(font);
    }

    // The print date at the left, "page N of M" at the right.
    void footer() {
        const QString page = QCoreApplication::translate("JournalPrinter", "Page %1 of %2")
                                 .arg(m_pages)
                                 .arg(m_totalPages);
        if (!m_draw)
            return;
        if (m_footers)
            m_footers->append(page);
        const QRect line(0, m_height - m_rowHeight, m_width, m_rowHeight);
        m_painter->drawText(
            line, int(Qt::AlignLeft | Qt::AlignBottom),
            QCoreApplication::translate("JournalPrinter", "Printed %1")
                .arg(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
        m_painter->drawText(line, int(Qt::AlignRight | Qt::AlignBottom), page);
    }

private:
    int ColumnWidth(int column) const { return int(m_width * ColumnShares[size_t(column)]); }

    QPagedPaintDevice* m_device;
    QPainter* m_painter;
    bool m_draw;
    int m_totalPages;
    QStringList* m_footers;
    int m_width;
    int m_height;
    int m_rowHeight = 0;
    int m_y = 0;
    int m_pages = 1;
    QStringList m_header;
};

// Paper is held at its edges and bound at the left: no text nearer to an edge than 15 mm.
void KeepMargins(QPagedPaintDevice* device) {
    constexpr qreal kMinimum = 15;
    const QMarginsF set = device->pageLayout().margins(QPageLayout::Millimeter);
    device->setPageMargins(QMarginsF(std::max(set.left(), kMinimum), std::max(set.top(), kMinimum),
                                     std::max(set.right(), kMinimum),
                                     std::max(set.bottom(), kMinimum)),
                           QPageLayout::Millimeter);
}

} // namespace

int JournalPrinter::print(QPagedPaintDevice* device, const QString& heading, const QImage& chart,
                          const QList<ResultRecord>& records, CountedAttempt counted,
                          QStringList* footers) {
    KeepMargins(device);
    QPainter painter;
    if (!painter.begin(device))
        return 0;
    JournalModel titles;
    QStringList header;
    for (int column = 0; column < JournalModel::ColumnCount; ++column)
        header.append(titles.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    const QList<Row> table = rows(records, counted);
    const QFont font = painter.font();
    const auto layOut = [&](bool draw, int totalPages) {
        painter.setFont(font);
        PageWriter writer(device, &painter, draw, totalPages, footers);
        writer.heading(heading);
        writer.picture(chart);
        writer.row(header, true);
        for (const Row& row : table)
            writer.row(row.cells, false, row.greyed);
        writer.footer();
        return writer.pages();
    };
    const int pages = layOut(false, 0);
    layOut(true, pages);
    painter.end();
    return pages;
}

QList<JournalPrinter::Row> JournalPrinter::rows(const QList<ResultRecord>& records,
                                                CountedAttempt counted) {
    const QList<AttemptMarks> attempts = Attempts::mark(records, counted);
    QList<Row> out;
    out.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        out.append(Row{Cells(records.at(i), attempts.at(i)), !attempts.at(i).counted});
    return out;
}
