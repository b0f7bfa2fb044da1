#include "JournalPrinter.h"

#include "JournalModel.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <array>

namespace {

// Shares of the page width, in the table's column order.
constexpr std::array<double, JournalModel::ColumnCount> ColumnShares{0.12, 0.33, 0.08, 0.19,
                                                                     0.10, 0.08, 0.10};

QStringList Cells(const ResultRecord& r) {
    return {r.computer, r.pupil, r.className, r.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            QString::number(r.score),
            // Marked as in the window: the line had no line end and may be cut short.
            r.mayBeCutShort ? QString::number(r.grade) + u'?' : QString::number(r.grade),
            QString::number(r.seconds)};
}

class PageWriter {
public:
    PageWriter(QPagedPaintDevice* device, QPainter* painter)
        : m_device(device), m_painter(painter), m_width(device->width()),
          m_height(device->height()) {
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
        m_painter->drawText(bounds, Qt::TextWordWrap, text);
        m_y = bounds.bottom() + m_rowHeight;
        m_painter->setFont(font);
    }

    void picture(const QImage& image) {
        if (image.isNull())
            return;
        QSize size = image.size();
        size.scale(m_width * 8 / 10, m_height * 4 / 10, Qt::KeepAspectRatio);
        m_painter->drawImage(QRect(QPoint(0, m_y), size), image);
        m_y += size.height() + m_rowHeight;
    }

    void row(const QStringList& cells, bool header) {
        if (m_y + m_rowHeight > m_height - m_rowHeight) {
            footer();
            m_device->newPage();
            ++m_pages;
            m_y = 0;
            if (!header)
                row(m_header, true);
        }
        if (header)
            m_header = cells;
        QFont font = m_painter->font();
        font.setBold(header);
        m_painter->setFont(font);
        int x = 0;
        const int pad = m_rowHeight / 4;
        for (int column = 0; column < cells.size(); ++column) {
            const int w = int(m_width * ColumnShares[size_t(column)]);
            const Qt::Alignment align =
                column >= JournalModel::Score ? Qt::AlignRight : Qt::AlignLeft;
            const QString text =
                m_painter->fontMetrics().elidedText(cells.at(column), Qt::ElideRight, w - 2 * pad);
            m_painter->drawText(QRect(x + pad, m_y, w - 2 * pad, m_rowHeight),
                                int(align | Qt::AlignVCenter), text);
            x += w;
        }
        m_y += m_rowHeight;
        m_painter->setPen(header ? Qt::black : Qt::lightGray);
        m_painter->drawLine(0, m_y, m_width, m_y);
        m_painter->setPen(Qt::black);
    }

    void footer() {
        m_painter->drawText(QRect(0, m_height - m_rowHeight, m_width, m_rowHeight),
                            int(Qt::AlignRight | Qt::AlignBottom), QString::number(m_pages));
    }

private:
    QPagedPaintDevice* m_device;
    QPainter* m_painter;
    int m_width;
    int m_height;
    int m_rowHeight = 0;
    int m_y = 0;
    int m_pages = 1;
    QStringList m_header;
};

} // namespace

int JournalPrinter::print(QPagedPaintDevice* device, const QString& heading, const QImage& chart,
                          const QList<ResultRecord>& records) {
    QPainter painter;
    if (!painter.begin(device))
        return 0;
    PageWriter writer(device, &painter);
    writer.heading(heading);
    writer.picture(chart);

    JournalModel titles;
    QStringList header;
    for (int column = 0; column < JournalModel::ColumnCount; ++column)
        header.append(titles.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    writer.row(header, true);
    for (const ResultRecord& r : records)
        writer.row(Cells(r), false);
    writer.footer();
    painter.end();
    return writer.pages();
}
