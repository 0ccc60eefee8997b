// SPDX-License-Identifier: GPL-3.0-or-later

#include "parameters.h"
#include "text_box.h"
#include "zavrelo.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace zavrelo;

// The pictures name a parameter by its box's label and heading; they must be the window's own.
class WindowLabelsTest : public QObject {
    Q_OBJECT

private slots:
    // Finds each parameter box's label and heading by position alone, among the labels sharing the
    // box's parent. The window is never shown, so its geometry must already be set by
    // construction.
    void labelsBesideTheBoxes()
    {
        Zavrelo window;
        for (const ParameterInfo& info : parameterTable()) {
            const QWidget* box = window.parameterBox(info.parameter);
            const QLabel* beside = nullptr;
            const QLabel* heading = nullptr;
            for (const QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                const QRect g = label->geometry();
                // Beside means starting left of the box with the two centres less than half the
                // box's height apart: for a height of 21, at most 9 pixels.
                if (g.left() < box->x() && std::abs(g.center().y() - box->geometry().center().y()) < box->height() / 2)
                    beside = label;
                // Of the headings above the box the lowest wins: with tops at 10 and 200, a box at
                // 250 takes the second.
                if ((label->text() == "Pianeta" || label->text() == "Sonda") && g.top() < box->y()
                    && (!heading || g.top() > heading->geometry().top()))
                    heading = label;
            }
            QVERIFY2(beside && heading, info.name.data());
            QCOMPARE(beside->text(), QString::fromUtf8(info.label.data(), qsizetype(info.label.size())));
            QCOMPARE(heading->text(), QString::fromUtf8(bodyInfo(info.body).name.data(), qsizetype(bodyInfo(info.body).name.size())));
        }
    }
};

QTEST_MAIN(WindowLabelsTest)
#include "test_window_labels.moc"
