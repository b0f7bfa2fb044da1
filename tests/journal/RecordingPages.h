/*
 * Text and pictures painted through the surface reach the nested Engine, which stores them in the
 * device's own list and counter. The surface's callback advances a page index, and a text is
 * stamped with the index current when it is drawn, so the callback has to run before the next
 * page's first text. A test paints first and reads the accessors afterwards.
 */
#pragma once

// A page surface for the printing tests that keeps what was drawn instead of rasterising it:
// each text with its page and its size in points, and how many pictures were drawn. An A4 page
// inside 15 mm margins at 600 dpi, as a printer gives it.

#include "PageWriter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>

#include <memory>

struct DrawnText {
    int page = 0;
    QString text;
    qreal points = 0;
    QPointF at;
};

class RecordingPages : public QPaintDevice {
public:
    RecordingPages() : m_engine(std::make_unique<Engine>(this)) {}
    ~RecordingPages() override = default;

    // The callback captures a raw pointer to this object, so the surface must not be used after
    // the object is gone.
    PageSurface surface() {
        return {this, [this] {
                    ++m_page;
                    return true;
                }};
    }

    const QList<DrawnText>& texts() const { return m_texts; }
    int pictures() const { return m_pictures; }
    // The index starts at 0, so this gives 1 even before anything is drawn.
    int pages() const { return m_page + 1; }
    QStringList textsOfPage(int page) const {
        QStringList out;
        for (const DrawnText& t : m_texts)
            if (t.page == page)
                out << t.text;
        return out;
    }

    QPaintEngine* paintEngine() const override { return m_engine.get(); }

protected:
    int metric(PaintDeviceMetric m) const override {
        constexpr int Dpi = 600;
        switch (m) {
        case PdmWidth:
            // An inch is 254 tenths of a millimetre, which keeps the sum in integers: 180 * 600 *
            // 10 / 254 gives 4251 dots, and the height gives 6307.
            return (210 - 30) * Dpi * 10 / 254;
        case PdmHeight:
            return (297 - 30) * Dpi * 10 / 254;
        case PdmWidthMM:
            return 180;
        case PdmHeightMM:
            return 267;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        // With every feature claimed, QPainter passes the drawing on instead of emulating parts of
        // it.
        explicit Engine(RecordingPages* pages) : QPaintEngine(AllFeatures), m_pages(pages) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {
            ++m_pages->m_pictures;
        }
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {
            ++m_pages->m_pictures;
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // The position is kept as passed in, since updateState ignores the painter's
            // transform.
            m_pages->m_texts.append({m_pages->m_page, item.text(), item.font().pointSizeF(), p});
        }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        Type type() const override { return User; }

    private:
        RecordingPages* m_pages;
    };

    std::unique_ptr<Engine> m_engine;
    QList<DrawnText> m_texts;
    int m_pictures = 0;
    int m_page = 0;
};
