#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// Where printed pages go: a printer or PDF, or in the tests a device that keeps what was drawn.
struct PageSurface {
    QPaintDevice* device = nullptr;
    std::function<bool()> newPage;

    // Paper is held at its edges and bound at the left: the margins are widened to 15 mm.
    static PageSurface of(QPagedPaintDevice* device);
};

// A column of a printed table: its share of the page's width, how its cells align, and whether
// they wrap within it (a few words of our own) rather than being cut at its edge (a name).
struct PageColumn {
    double share = 0;
    bool alignRight = false;
    bool wraps = false;
};

// Lays printed text out page by page: headings, blocks drawn by the caller, and tables whose
// heading row is repeated on every page. Every text is drawn as plain text. Each page ends with
// the print date and "page N of M": the content is laid out once without drawing to count the
// pages, then again to draw (see printTwice).
class PageWriter {
public:
    PageWriter(QPainter* painter, const PageSurface& surface, bool draw, int totalPages,
               QStringList* footers);

    int pages() const { return m_pages; }
    int width() const { return m_width; }
    int rowHeight() const { return m_rowHeight; }
    bool drawing() const { return m_draw; }
    QPainter& painter() const { return *m_painter; }

    void heading(const QString& text);
    // A line of ordinary text, wrapped at the page's width.
    void paragraph(const QString& text);
    // A block of the given height that `paint` draws into; it starts a page if it does not fit.
    void block(int height, const std::function<void(const QRect&)>& paint);
    void space(int height) { m_y += height; }

    void setColumns(const QList<PageColumn>& columns) { m_columns = columns; }
    // A heading row wraps within its columns and is never cut; a data row is one line, each
    // cell elided at its column's edge, unless its column wraps. A `greyed` row is drawn in a grey
    // that keeps its contrast: a result that does not count.
    void row(const QStringList& cells, bool header, bool greyed = false);

    void newPage();
    // Called once at the very end, for the last page's footer.
    void finish();

    // Runs `content` twice on one painter over the surface, the first time only to count the
    // pages; returns their number, or 0 when the surface cannot be painted on.
    static int printTwice(const PageSurface& surface, QStringList* footers,
                          const std::function<void(PageWriter&)>& content);

private:
    int columnWidth(int column) const;
    bool fits(int height) const;
    void footer();

    QPainter* m_painter;
    PageSurface m_surface;
    bool m_draw;
    int m_totalPages;
    QStringList* m_footers;
    int m_width;
    int m_height;
    int m_rowHeight = 0;
    int m_y = 0;
    int m_pages = 1;
    QList<PageColumn> m_columns;
    QStringList m_header;
};
