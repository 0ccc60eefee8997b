// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a drawing puts its texts: a paint device that records every text drawn on it.

#include <QPaintDevice>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zavrelo {

// One text as a painter drew it, in the device's pixels.
struct DrawnText {
    QString text;
    QRectF bounds;               // from its ascent to its descent, over its width
    std::optional<QRectF> clip;  // the painter's clip about it, when it had one
};

// A device of a size in pixels at a device pixel ratio that draws nothing and keeps where each
// text went: any QPainter drawing (a picture, QWidget::render) can be laid out on it.
class TextRecordingDevice : public QPaintDevice {
public:
    explicit TextRecordingDevice(QSize pixels, qreal devicePixelRatio = 1.0);
    ~TextRecordingDevice() override;

    const std::vector<DrawnText>& texts() const { return m_texts; }
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_pixels;
    qreal m_ratio;
    std::vector<DrawnText> m_texts;
    std::unique_ptr<Engine> m_engine;
};

// The texts a drawing puts in an area of `size` logical pixels.
std::vector<DrawnText> drawnTexts(QSize size, qreal devicePixelRatio, const std::function<void(QPainter&)>& draw);

} // namespace zavrelo
