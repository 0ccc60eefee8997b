// SPDX-License-Identifier: GPL-3.0-or-later

// The map window laid out from its smallest size to a 4K screen, at the device pixel ratio of the
// screen it is on, in Italian and in English: no text of the form, the map, its legend or the chart is cut or lies on another.

#include "map_window_fixture.h"

#include "drawn_texts.h"
#include "language.h"
#include "map_chart_view.h"
#include "map_form.h"
#include "map_picture.h"
#include "picture_style.h"
#include "map_view.h"
#include "text_size.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

using namespace zavrelo;
using namespace zavrelo::test;

Q_DECLARE_METATYPE(zavrelo::Language)

namespace {

// Each row of a table once in each language, English texts being the longer as a rule.
template <typename AddRow> void inBothLanguages(AddRow addRow)
{
    for (const auto& [language, name] : {std::pair{Language::Italian, "Italian"}, std::pair{Language::English, "English"}})
        addRow(language, name);
}

// Texts whose boxes meet by less than this, in logical pixels, do not overlap: the ascent and
// descent of one line may reach into the next by that much.
constexpr double slack = 1.0;

QString describe(const DrawnText& t)
{
    const QRectF& r = t.bounds;
    return QStringLiteral("«%1» at %2,%3 %4×%5").arg(t.text).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every text the window draws, in its device pixels: the widgets as they paint themselves, and the
// map, which its view shows as a picture drawn beforehand.
std::vector<DrawnText> windowTexts(MapWindow& w)
{
    const qreal ratio = w.devicePixelRatioF();
    TextRecordingDevice device((QSizeF(w.size()) * ratio).toSize(), ratio);
    {
        QPainter painter(&device);
        w.render(&painter);
    }
    std::vector<DrawnText> texts = device.texts();
    MapView* view = w.m_mapView;
    const QPointF offset = QPointF(view->mapTo(&w, QPoint(0, 0))) * ratio;
    for (DrawnText t : drawnTexts(view->size(), ratio, [&](QPainter& p) {
             drawMap(p, view->pictureLayout(), *w.map(), QLocale());
         })) {
        t.bounds.translate(offset);
        t.clip = QRectF(offset, QSizeF(view->size()) * ratio);
        texts.push_back(t);
    }
    return texts;
}

// A style may draw one text twice in one place, each time clipped to a part (a progress bar's
// text over its filled part and over the rest): one text, clipped to the parts together.
std::vector<DrawnText> merged(const std::vector<DrawnText>& drawn)
{
    std::vector<DrawnText> texts;
    for (const DrawnText& t : drawn) {
        const auto same = std::find_if(texts.begin(), texts.end(),
            [&t](const DrawnText& u) { return u.text == t.text && u.bounds == t.bounds; });
        if (same == texts.end())
            texts.push_back(t);
        else if (same->clip && t.clip)
            same->clip = same->clip->united(*t.clip);
        else
            same->clip.reset();
    }
    return texts;
}

// What is wrong with the texts, one line each: a text outside the window or its clip, two texts on
// one another.
QStringList textFaults(const std::vector<DrawnText>& drawn, QRectF window, qreal ratio)
{
    const std::vector<DrawnText> texts = merged(drawn);
    QStringList faults;
    const double tolerance = slack * ratio;
    for (const DrawnText& t : texts) {
        const QRectF inner = t.bounds.adjusted(tolerance, tolerance, -tolerance, -tolerance);
        if (!window.contains(inner))
            faults << describe(t) + QStringLiteral(" passes the window's edge");
        else if (t.clip && !t.clip->contains(inner))
            faults << describe(t) + QStringLiteral(" is cut by its clip");
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF a = texts[i].bounds.adjusted(tolerance, tolerance, -tolerance, -tolerance);
            if (a.intersects(texts[j].bounds.adjusted(tolerance, tolerance, -tolerance, -tolerance)))
                faults << describe(texts[i]) + QStringLiteral(" lies on ") + describe(texts[j]);
        }
    return faults;
}

} // namespace

class TestMapWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void init() { forgetSettings(); }
    void cleanup() { installLanguage(*qApp, Language::Italian); }

    void nothingCut_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("zoomStep");
        QTest::addColumn<bool>("presenting");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<bool>("formOpened"); // "Modulo" in a window that folds the form away
        const int largest = int(zoomFactors.size()) - 1;
        inBothLanguages([largest](Language l, const char* in) {
            QTest::addRow("smallest, %s", in) << l << QSize() << 0 << false << false << false;
            QTest::addRow("1024 × 768, %s", in) << l << QSize(1024, 768) << 0 << false << false << false;
            QTest::addRow("first size, %s", in) << l << QSize(1240, 760) << 0 << false << false << false;
            QTest::addRow("1920 × 1080, %s", in) << l << QSize(1920, 1080) << 0 << false << false << false;
            QTest::addRow("3840 × 2160, %s", in) << l << QSize(3840, 2160) << 0 << false << false << false;
            QTest::addRow("smallest, zoomed in, %s", in) << l << QSize() << 2 << false << false << false;
            QTest::addRow("1024 × 768, zoomed in, %s", in) << l << QSize(1024, 768) << 2 << false << false << false;
            QTest::addRow("smallest, zoomed in, to compute again, %s", in) << l << QSize() << 2 << false << true << false;
            QTest::addRow("1024 × 768, zoomed in, to compute again, %s", in) << l << QSize(1024, 768) << 2 << false << true << false;
            QTest::addRow("smallest, largest zoom, %s", in) << l << QSize() << largest << false << false << false;
            QTest::addRow("1024 × 768, largest zoom, %s", in) << l << QSize(1024, 768) << largest << false << false << false;
            QTest::addRow("smallest, largest zoom, to compute again, %s", in) << l << QSize() << largest << false << true << false;
            QTest::addRow("smallest, form opened, %s", in) << l << QSize() << 0 << false << false << true;
            QTest::addRow("smallest, largest zoom, form opened, %s", in) << l << QSize() << largest << false << false << true;
            QTest::addRow("presentation, %s", in) << l << QSize() << 0 << true << false << false;
            QTest::addRow("presentation, largest zoom, %s", in) << l << QSize() << largest << true << false << false;
        });
    }

    // With a map and a chart shown, at each size no text passes the window's edge or its clip, and
    // none lies on another.
    void nothingCut()
    {
        QFETCH(Language, language);
        QFETCH(QSize, size);
        QFETCH(int, zoomStep);
        QFETCH(bool, presenting);
        QFETCH(bool, stale);
        QFETCH(bool, formOpened);
        installLanguage(*qApp, language);
        OpenWindow opened;
        opened.open();
        MapWindow& w = *opened.window;
        // The window speaks the language of the row, not only the catalogue's first words.
        QCOMPARE(w.m_computeButton->text(), language == Language::English ? "&Compute" : "&Calcola");
        QCOMPARE(w.devicePixelRatioF(), qEnvironmentVariable("ZAVRELO_TEST_RATIO", "1").toDouble());
        w.m_mapView->setSelection(MapCell{4, 1});
        QTRY_VERIFY(w.m_chartView->run());
        w.setZoomStep(zoomStep);
        if (stale) {
            // A map as large as the form's is computed only on demand: "da ricalcolare" stays.
            w.m_form->m_ticksBox->setText(QStringLiteral("100000"));
            QVERIFY(w.m_mapView->isStale());
        }
        if (presenting)
            w.setPresenting(true);
        else
            w.resize(size.isValid() ? size : w.minimumSize());
        if (formOpened) {
            QVERIFY(w.formFolded());
            w.m_formAction->trigger();
        }
        QVERIFY(w.m_form->isVisible() == (!presenting && (formOpened || !w.formFolded())));
        QTest::qWait(50);
        const qreal ratio = w.devicePixelRatioF();
        const QStringList faults
            = textFaults(windowTexts(w), QRectF(QPointF(0, 0), QSizeF(w.size()) * ratio), ratio);
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts cut or on others at %2 × %3")
                                                  .arg(faults.size())
                                                  .arg(w.width())
                                                  .arg(w.height())));
    }

    // The map takes the room the form does not need: its cells cover at least 45 % of the window,
    // with no cell selected, and 70 % of half the window beside a chart in a presentation. The
    // smallest window folds the form away; a presentation leaves the chart the width its lines need
    // and the map the rest, for the height its texts, a 38th of the screen's, take over and under
    // the cells.
    void mapGetsTheRoom_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("presenting");
        QTest::addColumn<double>("share");
        inBothLanguages([](Language l, const char* in) {
            QTest::addRow("smallest, %s", in) << l << QSize() << false << 0.45;
            QTest::addRow("1024 × 768, %s", in) << l << QSize(1024, 768) << false << 0.45;
            QTest::addRow("first size, %s", in) << l << QSize(1240, 760) << false << 0.45;
            QTest::addRow("1920 × 1080, %s", in) << l << QSize(1920, 1080) << false << 0.45;
            QTest::addRow("3840 × 2160, %s", in) << l << QSize(3840, 2160) << false << 0.45;
            QTest::addRow("presentation, %s", in) << l << QSize() << true << 0.70;
        });
    }

    void mapGetsTheRoom()
    {
        QFETCH(Language, language);
        QFETCH(QSize, size);
        QFETCH(bool, presenting);
        QFETCH(double, share);
        installLanguage(*qApp, language);
        OpenWindow opened;
        opened.open();
        MapWindow& w = *opened.window;
        QVERIFY(!w.chartShown());
        if (presenting) {
            w.m_mapView->setSelection(MapCell{4, 1});
            QTRY_VERIFY(w.m_chartView->run());
            QVERIFY(w.chartShown());
            w.setPresenting(true);
        } else {
            w.resize(size.isValid() ? size : w.minimumSize());
        }
        QTest::qWait(50);
        const QRectF plot = w.m_mapView->pictureLayout().plot;
        const double room = double(w.width()) * w.height() * (presenting ? 0.5 : 1.0);
        const double got = plot.width() * plot.height() / room;
        qInfo("%d × %d: the cells %.0f × %.0f, %.1f %% of %s", w.width(), w.height(), plot.width(), plot.height(),
            100 * got, presenting ? "half the window" : "the window");
        QVERIFY2(got >= share, qPrintable(QStringLiteral("%1 %").arg(100 * got, 0, 'f', 1)));
        // The legend's keys say each outcome's name whole.
        const MapLayout& layout = w.m_mapView->pictureLayout();
        const QFontMetricsF metrics(PictureStyle(layout.fontPixels).text);
        QVERIFY(layout.keys.size() >= 3);
        for (const MapLayout::Key& key : layout.keys)
            QVERIFY2(metrics.horizontalAdvance(key.label) <= key.text.width(), qPrintable(key.label));
    }

    // The form folds away where the map beside it would be narrower than twice the form: "Modulo"
    // (F9) opens and closes it there; a wider window shows it, without the button.
    void formFoldsInANarrowWindow()
    {
        OpenWindow opened;
        opened.open();
        MapWindow& w = *opened.window;
        const int formWidth = w.findChild<QWidget*>(QStringLiteral("scrollModulo"))->width();
        w.resize(3 * formWidth + 10, 600);
        QTRY_VERIFY(w.m_form->isVisible());
        QVERIFY(!w.formFolded() && !w.m_formAction->isVisible());
        w.resize(3 * formWidth - 10, 600);
        QTRY_VERIFY(!w.m_form->isVisible());
        QVERIFY(w.formFolded() && w.m_formAction->isVisible());
        // The map takes the form's width.
        QTRY_VERIFY(w.m_mapView->width() > w.width() - formWidth / 2);
        const int mapWidth = w.m_mapView->width();
        QTest::keyClick(&w, Qt::Key_F9);
        QTRY_VERIFY(w.m_form->isVisible());
        QTRY_VERIFY(w.m_mapView->width() < mapWidth - formWidth / 2);
        QTest::keyClick(&w, Qt::Key_F9);
        QTRY_VERIFY(!w.m_form->isVisible());
        QTRY_COMPARE(w.m_mapView->width(), mapWidth);
        // A presentation hides it and its button; leaving it gives back the folded form.
        w.setPresenting(true);
        QTRY_VERIFY(w.isFullScreen());
        QVERIFY(!w.m_form->isVisible() && !w.m_formAction->isVisible());
        w.setPresenting(false);
        QTRY_VERIFY(!w.isFullScreen());
        QTRY_VERIFY(w.formFolded() && w.m_formAction->isVisible() && !w.m_form->isVisible());
    }

    // The smallest window fits an 800 × 600 screen, its frame included.
    void smallestFitsAnOldScreen()
    {
        MapWindow w;
        QVERIFY(w.minimumSize().width() <= 800 - 20 && w.minimumSize().height() <= 600 - 40);
    }
};

QTEST_MAIN(TestMapWindowLayout)
#include "test_map_window_layout.moc"
