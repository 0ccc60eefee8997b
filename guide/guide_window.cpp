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
    : QTextBrowser(parent), m_guide(loadGuide(markdownPath, pictureWidth))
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
    if (m_guide.document)
        setDocument(m_guide.document.get());
    else
        setPlainText(m_guide.error);
}

void GuideWindow::follow(const QUrl& link)
{
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        scrollToAnchor(link.fragment());
        return;
    }
    QDesktopServices::openUrl(m_guide.document ? m_guide.document->baseUrl().resolved(link) : link);
}

GuideWindow* showGuide(const QString& markdownPath)
{
    static QPointer<GuideWindow> window;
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
                     [markdownPath] { showGuide(markdownPath); });
}

} // namespace zavrelo
