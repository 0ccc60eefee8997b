// SPDX-License-Identifier: GPL-3.0-or-later

// The window at its designed size is what the tools and benchmarks stand for: its places are the
// model's designed places, and the run it arms from a scenario's texts is, to the last bit, the
// run the tools arm (designedArmedRun, printed by zavrelo-trace --armed).

#include "design_size.h"
#include "label.h"
#include "panel.h"
#include "plot_view.h"
#include "presets.h"
#include "status_bar.h"
#include "program_run.h"
#include "run_driver.h"
#include "run_state_text.h"
#include "text_box.h"
#include "twips.h"
#include "zavrelo.h"

#include <QTest>

#include <charconv>
#include <map>

// Arms a run from eight parameter texts in three ways and demands the same numbers from each:
// through the window, through designedArmedRun in this process, and through the trace program
// started as a child process. The rows cover the presets, the start-up texts and inputs at the
// limits of number parsing. A separate test compares the window's geometry with the twips
// constants. The metatype declaration lets the texts travel as a test column; it has to stand
// outside any namespace and before the first use in addColumn.
Q_DECLARE_METATYPE(zavrelo::ParameterTexts)

using namespace zavrelo;
using zavrelo::test::exact;

namespace {

// The printed "name=value" lines of zavrelo-trace --armed, read back exactly.
std::map<QByteArray, double> tracedArmedState(const ParameterTexts& texts)
{
    // The "--" comes before the texts because some begin with a dash, such as "-1e400" or "--7",
    // and could be read as options.
    QStringList args{"--armed", "--"};
    for (const std::string& text : texts)
        args << QString::fromStdString(text);
    const test::ProgramRun r = test::runProgram(QStringLiteral(ZAVRELO_TRACE_PATH), args);
    std::map<QByteArray, double> values;
    // A failed program yields an empty map, which the caller's size check reports as 0 against 10.
    if (r.exitCode != 0)
        return values;
    for (const QByteArray& line : r.out.split('\n')) {
        const qsizetype at = line.indexOf('=');
        double value = 0.0;
        const auto [end, ec] = std::from_chars(line.constData() + at + 1, line.constData() + line.size(), value);
        // A line counts only if it has a name before "=" and a number that fills the rest. Without
        // "=", at is -1 and the parse starts at the line's first character, so the test of at must
        // reject the result.
        if (at > 0 && ec == std::errc() && end == line.constData() + line.size())
            values[line.left(at)] = value;
    }
    return values;
}

} // namespace

class DesignedRunTest : public QObject {
    Q_OBJECT

private slots:
    void placesAreTheDesignedOnes()
    {
        Zavrelo w;
        // The rectangle is placed at 0, 0, so the window's position on the screen plays no part.
        QCOMPARE(QRect(QPoint(), w.size()), twipsRect(windowTwips));
        QCOMPARE(w.pbox->geometry(), twipsRect(viewTwips));
        QCOMPARE(w.pbox->innerSize(), QSize(designedViewInnerWidth(), designedViewInnerHeight()));
        QCOMPARE(w.picMonitor->geometry(), twipsRect(monitorTwips));
        QCOMPARE(w.statusBar->geometry(), twipsRect(statusBarTwips));
        // The order must match readoutTwips, whose size bounds the loop.
        const Label* readouts[] = {w.lblDist, w.lblModVel, w.lblGuadagno};
        for (std::size_t i = 0; i < readoutTwips.size(); ++i)
            QCOMPARE(readouts[i]->geometry(), twipsRect(readoutTwips[i]));
        QCOMPARE(w.pbox->scaleWidth(), scaleWidth);
        QCOMPARE(w.pbox->scaleHeight(), scaleHeight);
    }

    void armsTheToolsRun_data()
    {
        QTest::addColumn<ParameterTexts>("texts");
        for (const Preset& preset : presets())
            QTest::addRow("%s", preset.title.data()) << presetTexts(preset);
        QTest::addRow("the start-up texts") << startUpTexts();
        // 0.1 has no exact binary form, so its float and double values differ and a member kept at
        // the wrong precision shows.
        QTest::addRow("single and double 0.1") << ParameterTexts{"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"};
        // 1e309 is above the largest double, 1e39 only above the largest float, and 1e-400 is
        // below the smallest double.
        QTest::addRow("beyond single and double range")
            << ParameterTexts{"1e309", "-1e400", "1e39", "-1e39", "1e-400", "&HFFFF", "1e39", "-1e39"};
        QTest::addRow("odd texts") << ParameterTexts{"", "abc", "- 1", "1 000", "1,5", ".5", "&O777", "--7"};
    }

    void armsTheToolsRun()
    {
        QFETCH(ParameterTexts, texts);
        Zavrelo w;
        w.writeParameterTexts(texts);
        QVERIFY(RunDriver(w).start());
        const RunState& armed = w.runState();
        QCOMPARE(armed, designedArmedRun(texts));

        const std::map<QByteArray, double> traced = tracedArmedState(texts);
        // A float or a 16-bit integer widens to double without rounding, so one table can hold
        // them all.
        const std::pair<const char*, double> members[] = {
            {"planet_massa", armed.planet_massa}, {"planet_x", armed.planet_x},
            {"planet_vel", armed.planet_vel},     {"sfera_influenza", armed.sfera_influenza},
            {"sonda_x", armed.sonda_x},           {"sonda_y", armed.sonda_y},
            {"sonda_vel_x", armed.sonda_vel_x},   {"sonda_vel_y", armed.sonda_vel_y},
            {"msec", armed.msec},                 {"raggio_planet", armed.raggio_planet},
        };
        // The equal count rules out extra names, and the loop rules out absent ones.
        QCOMPARE(traced.size(), std::size(members));
        for (const auto& [name, value] : members) {
            // Checked first, since at() throws on an absent name.
            QVERIFY2(traced.count(name) == 1, name);
            QCOMPARE(exact(traced.at(name)), exact(value));
        }
    }
};

QTEST_MAIN(DesignedRunTest)
#include "test_designed_run.moc"
