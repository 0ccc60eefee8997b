// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawn_texts.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <cmath>

namespace zavrelo {

// Claims every feature, so that QPainter hands it each text whole, in the painter's own units.
class TextRecordingDevice::Engine : public QPaintEngine {
public:
    explicit Engine(TextRecordingDevice& device) : QPaintEngine(QPaintEngine::AllFeatures), m_device(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing is cached here: drawTextItem asks the painter for its transform and clip at the
    // moment of each text.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        if (item.text().trimmed().isEmpty())
            return;
        const QPainter* p = painter();
        const QTransform toDevice = p->deviceTransform();
        // The origin lies on the baseline, so the box starts one ascent above it: origin y 100,
        // ascent 12 and descent 3 give a box from 88 to 103. mapRect then yields an upright
        // rectangle, which for rotated text is the one enclosing it.
        const QRectF box(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        DrawnText drawn{item.text(), toDevice.mapRect(box), std::nullopt};
        // This clip alone never drops a text: without a system clip, even a hidden one is
        // recorded, and comparing bounds with clip tells.
        if (p->hasClipping())
            drawn.clip = toDevice.mapRect(p->clipBoundingRect());
        // A widget rendered inside another (a form in a scroll area) is drawn within the part of
        // it that shows: a text wholly outside that part is not seen at all.
        if (const QRegion shown = systemClip(); !shown.isEmpty()) {
            // The region counts as its bounding rectangle, so a text in a gap of an irregular
            // region is still kept.
            const QRectF visible = drawn.clip ? drawn.clip->intersected(shown.boundingRect()) : QRectF(shown.boundingRect());
            if (!visible.intersects(drawn.bounds))
                return;
            drawn.clip = visible;
        }
        m_device.m_texts.push_back(std::move(drawn));
    }

private:
    TextRecordingDevice& m_device;
};

TextRecordingDevice::TextRecordingDevice(QSize pixels, qreal devicePixelRatio)
    : m_pixels(pixels), m_ratio(devicePixelRatio), m_engine(std::make_unique<Engine>(*this))
{
}

// Defaulted here because unique_ptr needs the complete Engine to delete it.
TextRecordingDevice::~TextRecordingDevice() = default;

QPaintEngine* TextRecordingDevice::paintEngine() const { return m_engine.get(); }

int TextRecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_pixels.width();
    case PdmHeight:
        return m_pixels.height();
    case PdmWidthMM:
        // Millimetres at the 96 dpi reported below: 960 pixels give 254.
        return int(std::lround(m_pixels.width() * 25.4 / 96.0));
    case PdmHeightMM:
        return int(std::lround(m_pixels.height() * 25.4 / 96.0));
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return int(m_ratio);
    case PdmDevicePixelRatioScaled:
        // The entry above truncates a ratio of 1.5 to 1; this one carries the fraction as a scaled
        // integer.
        return int(m_ratio * devicePixelRatioFScale());
    }
    return 0;
}

std::vector<DrawnText> drawnTexts(QSize size, qreal devicePixelRatio, const std::function<void(QPainter&)>& draw)
{
    // The device is sized in physical pixels: 400 × 300 at ratio 1.5 becomes 600 × 450.
    TextRecordingDevice device((QSizeF(size) * devicePixelRatio).toSize(), devicePixelRatio);
    {
        // The inner scope ends the painter before the texts are read and the device is destroyed.
        QPainter painter(&device);
        draw(painter);
    }
    return device.texts();
}

} // namespace zavrelo
