// SPDX-License-Identifier: GPL-3.0-or-later

// The map window for the keyboard and for screen readers: one key each takes the focus to the map
// and to the chart, both are named and describe the selected cell, the axis boxes are announced
// with their axis, and the map's focus frame shows. F1 opens the guide, in presentation too.

#include "map_window_fixture.h"

#include "guide_window.h"
#include "map_chart_view.h"
#include "map_form.h"
#include "map_view.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

} // namespace

class TestMapWindowAccess : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        opened.openOn(roundGrid());
        w = opened.window.get();
    }

    void cleanup() { opened.close(); }

    // The window opens with the keyboard on the map, so that the arrows pick cells at once.
    void mapHasTheFocusAtStart()
    {
        QTRY_VERIFY2(w->m_mapView->hasFocus(), qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() + " " + QApplication::focusWidget()->metaObject()->className() : QString("none")));
    }

    void axisBoxesNameTheirAxis_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::addRow("x from") << "txtDaX" << "x, da";
        QTest::addRow("x to") << "txtAX" << "x, a";
        QTest::addRow("x steps") << "txtPassiX" << "x, passi";
        QTest::addRow("y from") << "txtDaY" << "y, da";
        QTest::addRow("y to") << "txtAY" << "y, a";
        QTest::addRow("y steps") << "txtPassiY" << "y, passi";
    }

    void axisBoxesNameTheirAxis()
    {
        QFETCH(QString, box);
        QFETCH(QString, name);
        QWidget* widget = w->m_form->findChild<QWidget*>(box);
        QVERIFY(widget);
        QCOMPARE(accessibleText(widget, QAccessible::Name), name);
    }

    // The map and the chart have names, and the selected cell's text as their description.
    void picturesDescribeTheSelection()
    {
        QCOMPARE(accessibleText(w->m_mapView, QAccessible::Name), QString("Mappa degli incontri"));
        QCOMPARE(accessibleText(w->m_chartView, QAccessible::Name), QString("Grafico dell'incontro selezionato"));
        QCOMPARE(accessibleText(w->m_mapView, QAccessible::Description), QString("Nessun incontro selezionato"));

        w->m_mapView->setFocus();
        QTest::keyClick(w->m_mapView, Qt::Key_Right); // the first arrow picks the scenario's own cell
        QCOMPARE(w->m_mapView->selection(), std::optional<MapCell>(MapCell{4, 1}));
        const QString text = w->m_selectionLabel->text();
        QVERIFY2(text.startsWith("sonda X 400, vel. Y 1,0: ") || text.startsWith("sonda X 400, vel. Y 1.0: "), qPrintable(text));
        QCOMPARE(accessibleText(w->m_mapView, QAccessible::Description), text);
        QCOMPARE(accessibleText(w->m_chartView, QAccessible::Description), text);
        QTest::keyClick(w->m_mapView, Qt::Key_Right);
        QVERIFY(accessibleText(w->m_mapView, QAccessible::Description).startsWith("sonda X 500"));
    }

    // Ctrl+M takes the focus to the map from anywhere in the window, Ctrl+G to the chart.
    void keysTakeTheFocusToThePictures()
    {
        QLineEdit* box = w->m_form->m_ticksBox;
        box->setFocus();
        QVERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(w->m_chartView->hasFocus());
        QTest::keyClick(w->m_chartView, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(w->m_mapView->hasFocus());
        // The arrows then move the selection as before.
        QTest::keyClick(w->m_mapView, Qt::Key_Up);
        QVERIFY(w->m_mapView->selection());
    }

    // F1, or "Guida" in the toolbar, opens the one guide window, in presentation too.
    void guideOpens_data()
    {
        QTest::addColumn<bool>("presenting");
        QTest::addRow("the window") << false;
        QTest::addRow("in presentation") << true;
    }
    void guideOpens()
    {
        QFETCH(bool, presenting);
        w->setPresenting(presenting);
        QAction* guide = w->findChild<QAction*>("actGuida");
        QVERIFY(guide);
        QCOMPARE(guide->text(), QStringLiteral("Guida"));
        QCOMPARE(guide->shortcut(), QKeySequence(QKeySequence::HelpContents));
        QTest::keyClick(w->m_mapView, Qt::Key_F1);
        const auto guides = [] {
            QList<GuideWindow*> found;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* g = qobject_cast<GuideWindow*>(widget); g && g->isVisible())
                    found << g;
            return found;
        };
        QTRY_COMPARE(guides().size(), 1);
        QCOMPARE(guides().front()->windowTitle(), guideTitle);
        guide->trigger();
        QCOMPARE(guides().size(), 1);
        guides().front()->close();
        QTRY_COMPARE(guides().size(), 0);
        w->setPresenting(false);
    }

    // The focus frame is three pixels of the highlight colour at the map's edge.
    void focusFrameShows()
    {
        w->m_mapView->setSelection(MapCell{4, 1});
        QVERIFY(w->chartShown());
        w->m_mapView->setFocus();
        const QImage focused = w->m_mapView->grab().toImage();
        const QColor highlight = w->m_mapView->palette().color(QPalette::Active, QPalette::Highlight);
        for (const QPoint& at : {QPoint(1, 1), QPoint(2, focused.height() / 2), QPoint(focused.width() / 2, focused.height() - 2)})
            QCOMPARE(QColor(focused.pixel(at)), highlight);
        w->m_chartView->setFocus();
        const QImage unfocused = w->m_mapView->grab().toImage();
        QVERIFY(QColor(unfocused.pixel(1, 1)) != highlight);
        QCOMPARE(QColor(w->m_chartView->grab().toImage().pixel(1, 1)), highlight);
    }

    // A button with the keyboard shows it by a solid frame in the highlight colour, all round it.
    void buttonFocusShows()
    {
        QPushButton* button = w->m_computeButton;
        QVERIFY(button->isEnabled());
        w->activateWindow();
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        const QImage image = button->grab().toImage();
        const QRgb highlight = button->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        int frame = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                frame += image.pixel(x, y) == highlight;
        QVERIFY2(frame >= 2 * (image.width() + image.height()), qPrintable(QString::number(frame)));
        w->m_mapView->setFocus(Qt::TabFocusReason);
        const QImage unfocused = button->grab().toImage();
        int left = 0;
        for (int y = 0; y < unfocused.height(); ++y)
            for (int x = 0; x < unfocused.width(); ++x)
                left += unfocused.pixel(x, y) == highlight;
        QCOMPARE(left, 0);
    }

private:
    OpenWindow opened;
    MapWindow* w = nullptr;
};

QTEST_MAIN(TestMapWindowAccess)
#include "test_map_window_access.moc"
