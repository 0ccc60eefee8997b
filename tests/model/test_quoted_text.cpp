// SPDX-License-Identifier: GPL-3.0-or-later

#include "quoted_text.h"

#include <QTest>

using namespace zavrelo;

// Checks how a value is echoed between single quotes: at most 60 bytes, no further than its first
// line, and without splitting a UTF-8 character. Dots after the closing quote tell that something
// was left out. QTest runs cuts() once for each row of cuts_data().
class QuotedTextTest : public QObject {
    Q_OBJECT

private slots:
    void cuts_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("echoed");
        const QByteArray sixty(60, 'x');
        QTest::addRow("short, as given") << QByteArray("sonda_z") << QByteArray("'sonda_z'");
        QTest::addRow("empty") << QByteArray() << QByteArray("''");
        QTest::addRow("sixty bytes, whole") << sixty << "'" + sixty + "'";
        QTest::addRow("one more, cut") << sixty + "y" << "'" + sixty + "'...";
        QTest::addRow("131 KB") << QByteArray(131 * 1024, 'z') << "'" + QByteArray(60, 'z') + "'...";
        // The line break alone counts as something left out, so the dots appear although no text
        // follows it.
        QTest::addRow("ends in a newline") << QByteArray("gain\n") << QByteArray("'gain'...");
        QTest::addRow("a second line") << QByteArray("0:1:5\nrm -rf") << QByteArray("'0:1:5'...");
        QTest::addRow("a carriage return") << QByteArray("5\r") << QByteArray("'5'...");
        // "è" is two bytes, the second at the cut: the whole character goes.
        QTest::addRow("a character across the cut") << QByteArray(59, 'a') + "\xc3\xa8" + "b"
                                                    << "'" + QByteArray(59, 'a') + "'...";
        // 58 + 2 bytes fill the 60 exactly, so the two-byte character stays and only the "b" goes.
        QTest::addRow("a character before the cut") << QByteArray(58, 'a') + "\xc3\xa8" + "b"
                                                    << "'" + QByteArray(58, 'a') + "\xc3\xa8'...";
    }

    void cuts()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, echoed);
        QCOMPARE(QByteArray::fromStdString(quotedValue(value.toStdString())), echoed);
    }
};

QTEST_APPLESS_MAIN(QuotedTextTest)
#include "test_quoted_text.moc"
