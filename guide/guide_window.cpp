// SPDX-License-Identifier: GPL-3.0-or-later

#include "guide_window.h"

#include <QDesktopServices>
#include <QPointer>
#include <QShortcut>

namespace zavrelo {
namespace {

// Pictures no wider than the window opens.
constexpr int openWidth = 960;
constexpr int openHeight = 760;
constexpr qreal pictureWidth = openWidth - 80;

} // namespace

GuideWindow::GuideWindow(const QString& markdownPath, QWidget* parent)
    : QTextBrowser(parent), m_markdownPath(markdownPath)
{
    setObjectName(QStringLiteral("guida"));
    setWindowTitle(guideTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(openWidth, openHeight);
    // Links are followed here: a heading of the guide in place, anything else by the desktop.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &GuideWindow::follow);
    // Text large enough to read at arm's length, larger still with the usual keys.
    zoomIn(2);
    for (const auto& [keys, step] : {std::pair{QKeySequence::ZoomIn, 1}, std::pair{QKeySequence::ZoomOut, -1}})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, step = step] { zoomIn(step); });
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    GuideDocument loaded = loadGuide(markdownPath, pictureWidth);
    if (!loaded.document) {
        setPlainText(loaded.error);
        return;
    }
    // Its parent, the window, owns it, as the text browser expects of a document it shows.
    m_guide = loaded.document.release();
    m_guide->setParent(this);
    setDocument(m_guide);
    if (const QString title = m_guide->metaInformation(QTextDocument::DocumentTitle); !title.isEmpty())
        setWindowTitle(title);
}

void GuideWindow::follow(const QUrl& link)
{
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        scrollToAnchor(link.fragment());
        return;
    }
    QDesktopServices::openUrl(m_guide ? m_guide->baseUrl().resolved(link) : link);
}

GuideWindow* showGuide(const QString& markdownPath)
{
    static QPointer<GuideWindow> window;
    if (window && window->markdownPath() != markdownPath)
        delete window.data();
    if (!window)
        window = new GuideWindow(markdownPath);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void addGuideKey(QWidget& window, const QString& markdownPath)
{
    QObject::connect(new QShortcut(QKeySequence::HelpContents, &window), &QShortcut::activated, &window,
                     [markdownPath] { showGuide(markdownPath.isEmpty() ? installedGuidePath() : markdownPath); });
}

} // namespace zavrelo
