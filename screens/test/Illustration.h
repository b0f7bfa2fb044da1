#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

class OpenedFolder;

// The canvas of the test screen's illustration: the default picture of the test and the graph
// pictures of the tasks, drawn over one another the way the test asks for them.
class Illustration {
public:
    // `graphBox` is where a graph picture goes, scaled to its size; without one a graph keeps
    // its own size, centred across the canvas 4 pixels down.
    explicit Illustration(QSize size, const QRect& graphBox = QRect());

    // Null until the first picture is drawn: a test screen that never holds a test keeps no
    // canvas, and until then the illustration is plain white.
    const QImage& canvas() const { return canvas_; }

    // Loads the test's default picture from the working folder and draws it at (5, 2). A
    // missing or unreadable file, or anything in its place that is not a picture file, leaves a
    // plain white illustration for the whole test.
    void LoadDefaultPicture(const OpenedFolder& folder, const QString& fileName);
    // Whitens the picture area and draws the default picture again. Returns whether the canvas
    // changed: drawn the same way twice in a row, it is left as it is.
    bool Reset();
    // Whitens the picture area and draws a graph in its box. Returns whether the canvas
    // changed, as Reset does.
    bool ShowGraph(const QImage& picture);

private:
    QImage& Canvas();
    void Whiten();
    void Draw(const QImage& picture, QPoint at);
    const QImage& Scaled(const QImage& picture, QSize size);

    QSize size_;
    QImage canvas_;
    QRect graphBox_;
    QImage defaultPicture_;
    // What the canvas shows since the last drawing that made it whole: Reset and ShowGraph
    // give the same canvas whatever came before them, so a repeat changes nothing.
    enum class Drawn { Other, Reset, Graph } drawn_ = Drawn::Other;
    qint64 drawnGraph_ = 0; // the cache key of the graph drawn last
    // Each graph scaled to its box once: smooth scaling costs more than the rest of a task's
    // change, and gives the same pixels every time.
    QHash<qint64, QImage> scaledGraphs_;
};
