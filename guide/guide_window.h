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
    // The Markdown file it was read from.
    const QString& markdownPath() const { return m_markdownPath; }

private:
    void follow(const QUrl& link);

    QString m_markdownPath;
    QTextDocument* m_guide = nullptr; // a child of the window, which the window shows
};

// Shows the guide, read from `markdownPath`, in the program's one guide window, opening it the
// first time and raising it after; a window on another guide (the other language's) gives way.
GuideWindow* showGuide(const QString& markdownPath = installedGuidePath());

// F1 in `window` shows the guide at `markdownPath`; without one, the installed guide in the language
// the program speaks when the key is pressed.
void addGuideKey(QWidget& window, const QString& markdownPath = QString());

} // namespace zavrelo
