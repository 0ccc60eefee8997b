// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Label: the old toolkit's caption drawn on its container.

#include <QLabel>

namespace zavrelo {

// A caption drawn on its container. It takes the mouse over its box (moves stop there, clicks do
// not reach the window), has no focus, shows "&" as it is, and looks the same in a disabled panel.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    void setTextColour(const QColor& colour);
    QColor textColour() const;
    // An opaque label paints its box in this colour; a transparent one shows what lies beneath.
    void setOpaque(const QColor& background);
    void setTransparent();
    // The crash banner covers its box only while it carries a caption.
    void setOpaqueOnlyWithCaption(const QColor& background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateFill();

    bool m_opaqueOnlyWithCaption = false;
};

} // namespace zavrelo
