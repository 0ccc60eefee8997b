// SPDX-License-Identifier: GPL-3.0-or-later

// The map window on a projector: texts at least the desktop's size, the zoom of the whole window
// kept in the settings, the presentation full screen on a 1024 × 768 projector, and the scale it
// asks of the animation.

#include "map_window_fixture.h"

#include "map_chart_view.h"
#include "map_form.h"
#include "map_view.h"
#include "text_size.h"
#include "window_scale.h"

#include <QLineEdit>
#include <QApplication>
#include <QFontInfo>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

double desktopPixels() { return QFontInfo(QApplication::font()).pixelSize(); }

} // namespace

class TestMapWindowPresenting : public QObject {
    Q_OBJECT

private slots:
    void init() { forgetSettings(); }

    // At its first size the map and the chart write no smaller than the desktop, the form in its font.
    void textsAtLeastTheDesktops()
    {
        MapWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.zoomStep(), 0);
        QCOMPARE(QFontInfo(w.m_form->font()).pixelSize(), int(desktopPixels()));
        QVERIFY(w.m_mapView->pictureLayout().fontPixels >= desktopPixels());
        QVERIFY(w.m_chartView->textSize().minimum >= desktopPixels());
        QCOMPARE(w.animationScale(), std::nullopt);
    }

    // Ctrl++ and Ctrl+− walk the steps and stop at their ends, Ctrl+0 goes back; the map's, the
    // chart's and the selected cell's texts follow, the form keeps the desktop's and the window its
    // size, within the screen.
    void zoomKeys()
    {
        MapWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QSize before = w.size();
        const double mapText = w.m_mapView->pictureLayout().fontPixels;
        const int selectionText = QFontInfo(w.m_selectionLabel->font()).pixelSize();
        QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(w.zoomStep(), 0);
        QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(w.zoomStep(), 1);
        QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(w.zoomStep(), 2);
        QCOMPARE(QFontInfo(w.m_form->font()).pixelSize(), int(desktopPixels()));
        QVERIFY(w.m_mapView->pictureLayout().fontPixels >= 1.4 * mapText);
        QVERIFY(QFontInfo(w.m_selectionLabel->font()).pixelSize() >= 1.4 * selectionText);
        QCOMPARE(w.size(), before);
        QCOMPARE(w.m_chartView->textSize().zoom, zoomFactors[2]);
        const QRect room = w.screen()->availableGeometry();
        QCOMPARE(w.animationScale(), animationScaleFitting(room.width(), room.height()));
        for (std::size_t i = 0; i < zoomFactors.size(); ++i)
            QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(w.zoomStep(), int(zoomFactors.size()) - 1);
        QTest::qWait(20);
        QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
        QVERIFY(w.minimumSize().width() <= w.screen()->availableSize().width()
                && w.minimumSize().height() <= w.screen()->availableSize().height());
        QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(w.zoomStep(), 0);
        QCOMPARE(QFontInfo(w.m_form->font()).pixelSize(), int(desktopPixels()));
        QCOMPARE(QFontInfo(w.m_selectionLabel->font()).pixelSize(), selectionText);
        QCOMPARE(w.size(), before);
    }

    void zoomKeptInTheSettings()
    {
        {
            MapWindow w;
            w.setZoomStep(3);
            w.close();
        }
        MapWindow again;
        QCOMPARE(again.zoomStep(), 3);
        QCOMPARE(again.m_mapView->textSize().zoom, zoomFactors[3]);
    }

    // F11 gives the screen to the map and the chart with texts a class reads; Esc gives it back.
    void presentation()
    {
        MapWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_computeButton->click();
        w.m_form->m_ticksBox->setText(QStringLiteral("1000"));
        w.m_computeButton->click();
        QTRY_VERIFY(w.m_backAction->isEnabled());
        w.m_mapView->setSelection(MapCell{4, 1});
        QTest::keyClick(&w, Qt::Key_F11);
        QVERIFY(w.presenting());
        QTRY_VERIFY(w.isFullScreen());
        QVERIFY(!w.m_form->isVisible());
        QVERIFY(w.m_mapView->isVisible() && w.m_chartView->isVisible());
        // The class reads the pictures and the selected cell's line, from the back of the room too;
        // the toolbar and the status bar leave it their room.
        QVERIFY2(QFontInfo(w.m_selectionLabel->font()).pixelSize() >= 20, qPrintable(w.m_selectionLabel->objectName()));
        QVERIFY(!w.m_presentButton->isVisible() && !w.m_summaryLabel->isVisible());
        // The toolbar's keys still work: Alt+Left goes back to the first map.
        QTest::keyClick(&w, Qt::Key_Left, Qt::AltModifier);
        QTRY_VERIFY(!w.m_backAction->isEnabled());
        // The test's screen is a 1024 × 768 projector: the map's texts reach 20 pixels.
        QCOMPARE(w.screen()->geometry().size(), QSize(1024, 768));
        QTRY_VERIFY(w.m_mapView->pictureLayout().fontPixels >= 20);
        QVERIFY(w.m_chartView->textSize().minimum >= 20);
        QVERIFY(w.animationScale().has_value());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.presenting());
        QTRY_VERIFY(!w.isFullScreen());
        QVERIFY(w.m_form->isVisible() && w.m_presentButton->isVisible() && w.m_summaryLabel->isVisible());
        QCOMPARE(w.m_mapView->textSize().minimum, desktopPixels());
        QCOMPARE(QFontInfo(w.m_summaryLabel->font()).pixelSize(), int(desktopPixels()));
        QCOMPARE(w.animationScale(), std::nullopt);
        // The button does what F11 does.
        QTest::mouseClick(w.m_presentButton, Qt::LeftButton);
        QVERIFY(w.presenting());
        QTest::keyClick(&w, Qt::Key_F11);
        QVERIFY(!w.presenting());
    }
};

QTEST_MAIN(TestMapWindowPresenting)
#include "test_map_window_presenting.moc"
