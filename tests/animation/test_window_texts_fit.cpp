// SPDX-License-Identifier: GPL-3.0-or-later

// The window's fixed layout holds its texts in either language: each text the window paints lies
// whole inside the part of its control that shows, neither cut by its box nor covered by a control
// above it (a parameter box over a label's end). The texts are those of the window at start, of
// every item of both lists, of every hint, of a run's readouts and notice, and of the crash banner.

#include "window_fixture.h"

#include "captions.h"
#include "drawn_texts.h"
#include "label.h"
#include "language.h"
#include "status_bar.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// Less than this, in pixels, is antialiasing at the ink's edge: Qt's tight box of a text reaches
// about a pixel beyond its letters, and a right-aligned text's last letter touches its box's edge.
constexpr double slack = 1.5;

QString describe(const QString& text, const QRectF& r)
{
    return QStringLiteral("«%1» at %2,%3 %4×%5").arg(text).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The texts the window paints now, in its own pixels.
std::vector<DrawnText> paintedTexts(Zavrelo& w)
{
    TextRecordingDevice device(w.size());
    {
        QPainter painter(&device);
        w.render(&painter);
    }
    return device.texts();
}

// The control on top at a point of the container: the deepest shown child there, passing over a
// label that paints nothing (the crash banner between crashes lets the notice show through).
const QWidget* topmostAt(const QWidget* container, QPoint at)
{
    const QObjectList children = container->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto* child = qobject_cast<const QWidget*>(*it);
        if (child == nullptr || child->isWindow() || !child->isVisible() || !child->geometry().contains(at))
            continue;
        if (const auto* label = qobject_cast<const Label*>(child);
            label != nullptr && label->caption().isEmpty() && !label->autoFillBackground())
            continue;
        const QWidget* deeper = topmostAt(child, at - child->pos());
        return deeper ? deeper : child;
    }
    return nullptr;
}

// The pixels a text's letters cover: its box, which holds the font's whole ascent and descent,
// narrowed to its ink in the font of the control that painted it.
QRectF inkOf(const DrawnText& t, const QWidget* painter)
{
    const QFontMetricsF metrics(painter->font());
    const QRectF ink = metrics.tightBoundingRect(t.text);
    const qreal baseline = t.bounds.top() + metrics.ascent();
    return QRectF(t.bounds.left() + ink.left(), baseline + ink.top(), ink.width(), ink.height());
}

// What is wrong with the texts painted now, one line each: a text whose letters pass the window's
// edge or its control's box, or lie under another control.
QStringList faultsNow(Zavrelo& w)
{
    QStringList faults;
    const QRectF window(QPointF(0, 0), QSizeF(w.size()));
    for (const DrawnText& t : paintedTexts(w)) {
        const QWidget* owner = topmostAt(&w, t.bounds.center().toPoint());
        const QRectF ink = inkOf(t, owner ? owner : &w);
        const auto widened = [](const QRectF& r) { return r.adjusted(-slack, -slack, slack, slack); };
        if (!widened(window).contains(ink)) {
            faults << describe(t.text, ink) + QStringLiteral(" passes the window's edge");
            continue;
        }
        if (t.clip && !widened(*t.clip).contains(ink)) {
            faults << describe(t.text, ink) + QStringLiteral(" is cut by its box");
            continue;
        }
        // The corners of the ink, a little inside (a narrow letter's at its middle).
        const auto inside = [](qreal from, qreal to) {
            return to - from > 2 * slack ? std::pair{from + slack, to - slack} : std::pair{(from + to) / 2, (from + to) / 2};
        };
        const auto [left, right] = inside(ink.left(), ink.right());
        const auto [top, bottom] = inside(ink.top(), ink.bottom());
        const auto pixel = [](qreal x, qreal y) { return QPoint(int(std::floor(x)), int(std::floor(y))); };
        const QPoint corners[] = {pixel(left, top), pixel(right, top), pixel(left, bottom), pixel(right, bottom)};
        for (const QPoint& corner : corners)
            if (const QWidget* over = topmostAt(&w, corner); over != owner) {
                faults << describe(t.text, ink) + QStringLiteral(" lies under ")
                              + (over ? over->objectName() + QLatin1Char(' ') + QLatin1String(over->metaObject()->className())
                                      : QStringLiteral("the window"));
                break;
            }
    }
    return faults;
}

} // namespace

class WindowTextsFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Zavrelo> w;

    void open(Language language)
    {
        installLanguage(*QCoreApplication::instance(), language);
        // The rows for English run in English, not in Italian again.
        if (language == Language::English)
            QVERIFY(QCoreApplication::translate("zavrelo::Zavrelo", "&Avvia") != QLatin1String("&Avvia"));
        w = openWindow();
        QVERIFY(w);
    }

private slots:
    void cleanup()
    {
        w.reset();
        installLanguage(*QCoreApplication::instance(), Language::Italian);
    }

    void textsFit_data()
    {
        QTest::addColumn<int>("language");
        QTest::addRow("Italian") << int(Language::Italian);
        QTest::addRow("English") << int(Language::English);
    }

    void textsFit()
    {
        QFETCH(int, language);
        open(Language(language));
        QStringList faults = faultsNow(*w);

        // Each item of both lists, shown in its list's box; setting the index chooses nothing.
        for (ComboBox* list : {w->cmbDataset, w->cmbVelox}) {
            const int shown = list->currentIndex();
            for (int i = 0; i < list->count(); ++i) {
                list->setCurrentIndex(i);
                faults << faultsNow(*w);
            }
            list->setCurrentIndex(shown);
        }

        // Every hint in the status bar's hint panel.
        QStringList hints;
        for (QWidget* control : w->findChildren<QWidget*>()) {
            w->statusBar->setHint(QString());
            QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), control->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(control, &move);
            if (!w->statusBar->hint().isEmpty() && !hints.contains(w->statusBar->hint()))
                hints << w->statusBar->hint();
        }
        w->btnAvvia->click();
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), w->btnPausa->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->btnPausa, &move);
        hints << w->statusBar->hint();
        w->btnPausa->click();
        QCoreApplication::sendEvent(w->btnPausa, &move);
        hints << w->statusBar->hint();
        QVERIFY(hints.size() >= 15);
        for (const QString& hint : hints) {
            w->statusBar->setHint(hint);
            faults << faultsNow(*w);
        }

        // A run's readouts and the notice, with the pause button reading Resume.
        RunDriver driver(*w);
        driver.start();
        driver.tick(300);
        w->btnPausa->click();
        QVERIFY(!w->lblDist->caption().isEmpty());
        w->lblSfera->show();
        faults << faultsNow(*w);
        // The banner as the crash writes it.
        w->lblCrash->setCaption(crashCaption());
        faults << faultsNow(*w);

        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

};

QTEST_MAIN(WindowTextsFitTest)
#include "test_window_texts_fit.moc"
