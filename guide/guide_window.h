// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// GuideWindow: the classroom guide in a window of its own, with its pictures and working links.

#include "guide_document.h"

#include <QTextBrowser>

class QWidget;

namespace zavrelo {

class GuideWindow : public QTextBrowser {
    Q_OBJECT
public:
    // The guide read from the Markdown file; a guide that cannot be read is said so in the window.
    explicit GuideWindow(const QString& markdownPath, QWidget* parent = nullptr);

    // The guide's document, for the tests; empty when the file could not be read.
    const QTextDocument* guide() const { return m_guide; }

private:
    void follow(const QUrl& link);

    QTextDocument* m_guide = nullptr; // a child of the window, which the window shows
};

// Shows the guide, read from `markdownPath`, in the program's one guide window, opening it the
// first time and raising it after.
GuideWindow* showGuide(const QString& markdownPath = installedGuidePath());

// F1 in `window` shows the guide.
void addGuideKey(QWidget& window, const QString& markdownPath = installedGuidePath());

} // namespace zavrelo
