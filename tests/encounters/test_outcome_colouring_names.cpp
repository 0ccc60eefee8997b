// SPDX-License-Identifier: GPL-3.0-or-later

// The outcomes and colourings: named on command lines, in tables and in links by their names,
// shown by their texts; each name and each text tells its own apart.

#include "encounter.h"
#include "map_colouring.h"

#include <QSet>
#include <QStringList>
#include <QTest>

using namespace zavrelo;

namespace {

QString text(std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }

bool allDifferent(const QStringList& list) { return QSet<QString>(list.begin(), list.end()).size() == list.size(); }

} // namespace

class OutcomeColouringNamesTest : public QObject {
    Q_OBJECT

private slots:
    void outcomes()
    {
        QStringList names, words, legends;
        for (int i = 0; i < outcomeCount; ++i) {
            const OutcomeInfo& info = outcomeInfo(static_cast<Outcome>(i));
            QCOMPARE(int(info.outcome), i);
            names << text(info.name);
            words << text(info.word);
            legends << text(info.legend);
        }
        // The map's CSV writes these names: they are its format.
        QCOMPARE(names, (QStringList{"crash", "miss", "captured", "flyby", "ended"}));
        QVERIFY(allDifferent(words));
        QVERIFY(allDifferent(legends));
    }

    void colourings()
    {
        QStringList names, items, legends;
        for (const MapColouring c : mapColourings) {
            const ColouringInfo& info = colouringInfo(c);
            QCOMPARE(info.colouring, c);
            QCOMPARE(colouringNamed(info.name), std::optional<MapColouring>(c));
            names << text(info.name);
            items << text(info.item);
            legends << text(info.legend);
        }
        QCOMPARE(names, (QStringList{"gain", "closest", "time", "turn"}));
        QVERIFY(allDifferent(items));
        QVERIFY(allDifferent(legends));
        QCOMPARE(colouringNamed("Gain"), std::nullopt);
        QCOMPARE(colouringNamed("guadagno"), std::nullopt);
        QCOMPARE(colouringNamed(""), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(OutcomeColouringNamesTest)
#include "test_outcome_colouring_names.moc"
