// SPDX-License-Identifier: GPL-3.0-or-later

// The speeds: the list's texts give the intervals, exactly; --speed names them by their tokens.

#include "run_state.h"
#include "speeds.h"

#include <QTest>

using namespace zavrelo;

class SpeedsTest : public QObject {
    Q_OBJECT

private slots:
    void intervalOfAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("interval");
        QTest::addRow("media") << "media" << 100;
        QTest::addRow("min") << "min" << 200;
        QTest::addRow("max") << "max" << 1;
        QTest::addRow("in capitals, as media") << "Max" << 100;
        QTest::addRow("with a blank, as media") << "min " << 100;
        QTest::addRow("empty, as media") << "" << 100;
    }

    void intervalOfAText()
    {
        QFETCH(QString, text);
        QFETCH(int, interval);
        QCOMPARE(int(intervalForSpeed(text.toStdString())), interval);
    }

    // In the list's order; each token names its own speed, and each text gives its own interval.
    void tableInListOrder()
    {
        QStringList tokens;
        for (const SpeedInfo& info : speedTable()) {
            tokens << QString::fromUtf8(info.token.data(), qsizetype(info.token.size()));
            QCOMPARE(speedWithToken(info.token), std::optional<Speed>(info.speed));
            QCOMPARE(&speedInfo(info.speed), &info);
            QCOMPARE(intervalForSpeed(info.text), info.interval);
        }
        QCOMPARE(tokens, (QStringList{"media", "min", "max"}));
        QCOMPARE(speedWithToken("Media"), std::nullopt);
        QCOMPARE(speedWithToken(""), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(SpeedsTest)
#include "test_speeds.moc"
