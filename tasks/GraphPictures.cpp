#include "GraphPictures.h"

#include <QFont>
#include <QPainter>
#include <array>
#include <cstdlib>

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrid = 0xFFC0C0C0;

// Where the axes cross; one time division is 19 pixels, one temperature division 20.
constexpr QPoint kOrigin(3, 230);
constexpr int kTimeDivision = 19;
constexpr int kTemperatureDivision = 20;

struct Vertex {
    QPoint at;    // in pixels
    QRect letter; // box of its letter, edges included
};

using Graph = std::array<Vertex, 6>;

const Graph& GraphOfKind(int kind) {
    static const Graph kHeating = {{
        {{3, 210}, QRect(QPoint(6, 213), QPoint(14, 222))},
        {{22, 150}, QRect(QPoint(12, 136), QPoint(18, 145))},
        {{60, 150}, QRect(QPoint(51, 136), QPoint(57, 145))},
        {{98, 110}, QRect(QPoint(89, 96), QPoint(95, 105))},
        {{174, 110}, QRect(QPoint(164, 96), QPoint(170, 105))},
        {{212, 50}, QRect(QPoint(204, 38), QPoint(209, 47))},
    }};
    static const Graph kCooling = {{
        {{3, 50}, QRect(QPoint(6, 38), QPoint(14, 47))},
        {{41, 110}, QRect(QPoint(32, 114), QPoint(38, 123))},
        {{98, 110}, QRect(QPoint(90, 115), QPoint(96, 124))},
        {{136, 150}, QRect(QPoint(126, 154), QPoint(132, 163))},
        {{174, 150}, QRect(QPoint(164, 154), QPoint(170, 163))},
        {{193, 210}, QRect(QPoint(197, 198), QPoint(202, 207))},
    }};
    return kind == 1 ? kHeating : kCooling;
}

// A vertex in grid divisions from where the axes cross: time to the right, temperature up.
QPoint InDivisions(QPoint at) {
    return QPoint((at.x() - kOrigin.x()) / kTimeDivision,
                  (kOrigin.y() - at.y()) / kTemperatureDivision);
}

void DrawGrid(QPainter& p) {
    p.setPen(QPen(QColor(kGrid), 0));
    const int lastColumn = kOrigin.x() + 11 * kTimeDivision;    // 212
    const int topRow = kOrigin.y() - 10 * kTemperatureDivision; // 30
    for (int x = kOrigin.x() + kTimeDivision; x <= lastColumn; x += kTimeDivision)
        p.drawLine(x, topRow, x, kOrigin.y() - 1);
    for (int y = topRow; y < kOrigin.y(); y += kTemperatureDivision)
        p.drawLine(kOrigin.x() + 1, y, lastColumn, y);
}

void DrawAxes(QPainter& p) {
    p.setPen(QPen(QColor(kBlack), 0));
    const QPoint temperatureTip(3, 9);
    p.drawLine(temperatureTip, kOrigin);
    p.drawLine(temperatureTip, QPoint(0, 20));
    p.drawLine(temperatureTip, QPoint(6, 20));
    const QPoint timeTip(227, 230);
    p.drawLine(kOrigin, timeTip);
    p.drawLine(timeTip, QPoint(218, 227));
    p.drawLine(timeTip, QPoint(218, 233));
}

// Draws the lines of a caption stacked in their box; nothing reaches outside it.
void DrawCaption(QPainter& p, const QRect& box, const QStringList& lines) {
    if (lines.isEmpty())
        return;
    p.save();
    p.setClipRect(box);
    const int lineHeight = box.height() / static_cast<int>(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QRect line(box.left(), box.top() + i * lineHeight, box.width(), lineHeight);
        p.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, lines[i]);
    }
    p.restore();
}

void DrawPolyline(QPainter& p, const Graph& graph) {
    // Two pixels thick: the one-pixel line through the vertices and a copy one pixel off, to
    // the right of the steep segments and below the flat ones, so every vertex pixel is inked.
    p.setPen(QPen(QColor(kBlack), 0));
    for (std::size_t i = 0; i + 1 < graph.size(); ++i) {
        const QPoint a = graph[i].at;
        const QPoint b = graph[i + 1].at;
        const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
        const QPoint offset = steep ? QPoint(1, 0) : QPoint(0, 1);
        p.drawLine(a, b);
        p.drawLine(a + offset, b + offset);
    }
}

QFont PictureFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    // Aliased glyphs keep the picture to its palette colours.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

QList<QRgb> WindowsPalette16() {
    return {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
            0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
            0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
}

QImage GraphPicture(int kind, const EditionTexts& texts) {
    // Drawn in full colour without antialiasing, so every pixel is white, grey or black, and
    // then mapped one to one onto the palette.
    QImage canvas(kGraphPictureWidth, kGraphPictureHeight, QImage::Format_RGB32);
    canvas.fill(kWhite);
    const Graph& graph = GraphOfKind(kind);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(PictureFont());
        DrawGrid(p);
        DrawAxes(p);
        DrawPolyline(p, graph);
        const GraphPictureTexts& captions = texts.graphPicture;
        // A pixel between the glyphs keeps the comma from running into the t.
        QFont spaced = PictureFont();
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        p.setFont(spaced);
        DrawCaption(p, QRect(QPoint(13, 10), QPoint(33, 21)), {captions.temperatureCaption});
        p.setFont(PictureFont());
        DrawCaption(p, captions.timeCaptionBoxes[kind == 1 ? 0 : 1], captions.timeCaption);
        static const QString kLetters = QStringLiteral("ABCDEF");
        for (std::size_t i = 0; i < graph.size(); ++i)
            DrawCaption(p, graph[i].letter, {kLetters.at(static_cast<qsizetype>(i))});
    }
    return canvas.convertToFormat(QImage::Format_Indexed8, WindowsPalette16(),
                                  Qt::ThresholdDither | Qt::AvoidDither);
}

int GraphPictureLeft(int illustrationWidth, int pictureWidth) {
    return (illustrationWidth - pictureWidth) / 2;
}

QString GraphDescription(int kind, const EditionTexts& texts) {
    const AccessibleTexts& a = texts.accessible;
    const Graph& graph = GraphOfKind(kind);
    static const QString kLetters = QStringLiteral("ABCDEF");
    QStringList sentences{a.graphNames[kind == 1 ? 0 : 1] + QLatin1Char('.'), a.graphAxes};
    for (std::size_t i = 0; i < graph.size(); ++i) {
        const QPoint at = InDivisions(graph[i].at);
        sentences
            << a.graphPoint.arg(kLetters.at(static_cast<qsizetype>(i))).arg(at.x()).arg(at.y());
    }
    for (std::size_t i = 0; i + 1 < graph.size(); ++i) {
        const QPoint from = InDivisions(graph[i].at);
        const QPoint to = InDivisions(graph[i + 1].at);
        const QString segment = kLetters.mid(static_cast<qsizetype>(i), 2);
        const int time = to.x() - from.x();
        const int rise = to.y() - from.y();
        if (rise > 0)
            sentences << a.graphSegmentRises.arg(segment).arg(rise).arg(time);
        else if (rise < 0)
            sentences << a.graphSegmentFalls.arg(segment).arg(-rise).arg(time);
        else
            sentences << a.graphSegmentLevel.arg(segment).arg(time);
    }
    return sentences.join(QLatin1Char(' '));
}
