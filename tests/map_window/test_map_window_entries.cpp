// SPDX-License-Identifier: GPL-3.0-or-later

// The map window's form: the preset list fills the scenario, and a bad entry keeps "Calcola"
// disabled with its message beside the field, computing nothing.

#include "map_window_fixture.h"

#include "map_window_colours.h"
#include "map_form.h"
#include "map_view.h"
#include "map_job.h"
#include "presets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <tuple>

using namespace zavrelo;
using namespace zavrelo::test;

// Drives the map window's form with simulated keys and clicks, then checks the boxes, messages,
// buttons and computed map that result. A test starts on a window that has already finished its
// start-up map, so computationDone stands at 1 and the maps a test computes bring it to 2, then 3.
// Bad entries must leave both that count and the shown map as they were, while texts that are
// merely noted still allow a computation. The window and its signal spy are shared through members
// that are set up again before each test. The metatype declaration lets EntryField be a column of
// test data, and it has to stand outside any namespace.
Q_DECLARE_METATYPE(zavrelo::EntryField)

namespace {

// Replaces the text by key events, so the form reacts as it does to a user's typing. For an empty
// text the Delete key alone does the work, since keyClicks then sends nothing. The last check
// proves that the box took the characters unaltered, so a bad text really reached the form.
void type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QCOMPARE(box->text(), text);
}

// expectProblem walks this list to prove that no other field is marked bad. A field left out of it
// would go unchecked.
constexpr EntryField allFields[] = {EntryField::XParameter, EntryField::XFrom, EntryField::XTo,
                                    EntryField::XSteps,     EntryField::YParameter, EntryField::YFrom,
                                    EntryField::YTo,        EntryField::YSteps,     EntryField::Ticks};

} // namespace

// QTest runs the private slots as tests, apart from init, cleanup and the _data function.
// expectProblem is a plain private method so that it is not run as a test itself.
class TestMapWindowEntries : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and before each data row. Settings are cleared before the window opens
    // because the window starts from saved entries, and the tests count on the default ones.
    void init()
    {
        forgetSettings();
        opened.open();
        w = opened.window.get();
        done = opened.done.get();
    }

    // QTest calls this after a failed test too, so a window does not stay open into the next one.
    void cleanup() { opened.close(); }

    // A row gives the field typed into, the text, the expected message and the field where that
    // message appears. The texts are chosen against the default axes, x from 0 to 1000 in 201
    // steps and y from 0.2 to 3 in 141 steps, so a change of those defaults can turn a bad row
    // into a good one.
    void badEntryDisablesCalcola_data()
    {
        QTest::addColumn<EntryField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<EntryField>("shownAt");
        const QString notANumber = "non è un numero";
        const QString steps = "passi: un numero intero da 2 a 4096";
        const QString ticks = "tick: un numero intero da 1 a 100000";
        QTest::addRow("from: letters") << EntryField::XFrom << "abc" << "da: " + notANumber << EntryField::XFrom;
        QTest::addRow("from: empty") << EntryField::XFrom << "" << "da: " + notANumber << EntryField::XFrom;
        QTest::addRow("to: lone minus") << EntryField::XTo << "-" << "a: " + notANumber << EntryField::XTo;
        QTest::addRow("to equals from") << EntryField::XTo << "0" << "a: deve essere diverso da «da»" << EntryField::XTo;
        // The ends are compared as numbers, not as texts: "0.0e3" is 0, the same as x's "da".
        QTest::addRow("to reads as from") << EntryField::XTo << "0.0e3" << "a: deve essere diverso da «da»" << EntryField::XTo;
        QTest::addRow("y from: lone point") << EntryField::YFrom << "." << "da: " + notANumber << EntryField::YFrom;
        QTest::addRow("y to equals from") << EntryField::YTo << "0.2" << "a: deve essere diverso da «da»" << EntryField::YTo;
        // -1e400 is beyond the range of a double. The text goes into "da", but the fault lies in
        // the interval, so the message is expected at "a".
        QTest::addRow("y: too wide") << EntryField::YFrom << "-1e400" << "a: intervallo troppo ampio" << EntryField::YTo;
        // Near 0.2 neighbouring single-precision numbers are about 1.5e-8 apart. An interval of
        // 1e-8 therefore cannot hold 141 different values, although its two ends differ as
        // doubles.
        QTest::addRow("y: narrower than a single's step") << EntryField::YTo << "0.20000001"
                                                          << "a: intervallo troppo stretto per 141 valori diversi"
                                                          << EntryField::YTo;
        // 1 and 4097 lie just outside the accepted 2 to 4096, so these two rows pin both limits.
        // The tick rows with 0 and 100001 do the same for 1 to 100000.
        QTest::addRow("steps: 1") << EntryField::XSteps << "1" << steps << EntryField::XSteps;
        QTest::addRow("steps: 4097") << EntryField::XSteps << "4097" << steps << EntryField::XSteps;
        QTest::addRow("steps: not whole") << EntryField::YSteps << "2.5" << steps << EntryField::YSteps;
        QTest::addRow("steps: letters") << EntryField::YSteps << "dieci" << steps << EntryField::YSteps;
        QTest::addRow("steps: negative") << EntryField::YSteps << "-200" << steps << EntryField::YSteps;
        QTest::addRow("ticks: 0") << EntryField::Ticks << "0" << ticks << EntryField::Ticks;
        QTest::addRow("ticks: too many") << EntryField::Ticks << "100001" << ticks << EntryField::Ticks;
        QTest::addRow("ticks: empty") << EntryField::Ticks << "" << ticks << EntryField::Ticks;
    }

    // Types the bad text, checks that no way of starting a map works, then puts the good text back
    // and checks that the form recovers.
    void badEntryDisablesCalcola()
    {
        QFETCH(EntryField, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(EntryField, shownAt);
        // Without this check a button that was disabled from the start would pass for one disabled
        // by the entry.
        QVERIFY(w->m_computeButton->isEnabled());
        // The cast gives null for a field that is not a line edit, such as an axis's parameter
        // list, so rows can name text fields only.
        auto* box = qobject_cast<QLineEdit*>(w->m_form->fieldWidget(field));
        QVERIFY(box);
        const QString good = box->text();
        type(box, text);
        expectProblem(shownAt, message);

        // Neither the button nor Enter computes anything.
        const EncounterMap* shown = w->map();
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Return);
        // The access key of a button disabled does nothing, nor types its letter into the field.
        QTest::keyClick(box, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(box->text(), text);
        // Lets the event loop run, so that a computation started by mistake has time to show in
        // the map or in the count.
        QTest::qWait(50);
        // Compares pointers: the window must still hold the very same map object, not an equal one
        // computed again.
        QCOMPARE(w->map(), shown);
        QCOMPARE(done->count(), 1);

        type(box, good);
        QVERIFY(w->m_computeButton->isEnabled());
        // The message is looked for at shownAt, which in the "too wide" row is not the field that
        // was typed into.
        QVERIFY(!w->m_form->messageFor(shownAt)->isVisibleTo(w->m_form));
    }

    // The index is taken from the x list and set on the y list, so both lists must hold the
    // parameters in the same order. Putting the previous index back must clear the problem.
    void sameParameterOnBothAxes()
    {
        QComboBox* y = w->m_form->m_yAxis.parameter;
        const int previous = y->currentIndex();
        y->setCurrentIndex(w->m_form->m_xAxis.parameter->currentIndex());
        expectProblem(EntryField::YParameter, "parametro: è già sull'asse x");
        // The box is marked, the list it opens keeps the desktop's colours.
        QCOMPARE(y->palette().color(QPalette::Base), badFieldBackground);
        QCOMPARE(y->view()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        y->setCurrentIndex(previous);
        QVERIFY(w->m_computeButton->isEnabled());
        QVERIFY(!w->m_form->m_yAxis.message->isVisibleTo(w->m_form));
    }

    // A scenario box warns beside the scenario as an axis box does, and "Calcola" stays enabled.
    void scenarioBoxWarns()
    {
        QLabel* message = w->m_form->m_scenarioMessage;
        QVERIFY(!message->isVisibleTo(w->m_form));
        QLineEdit* box = w->m_form->parameterBox(Parameter::SondaVelY);
        // Reading stops at the comma, so "0,5" counts as 0. That is still a usable number, which
        // is why the box is noted and not refused.
        type(box, "0,5");
        QVERIFY(message->isVisibleTo(w->m_form));
        QCOMPARE(message->text(), QString("vel. Y: letto come 0: i decimali vanno dopo il punto"));
        QVERIFY(box->property("noted").toBool());
        QVERIFY(!w->m_form->parameterBox(Parameter::SondaX)->property("noted").toBool());
        QVERIFY(w->m_computeButton->isEnabled());
        type(w->m_form->parameterBox(Parameter::PlanetMassa), "cento");
        // The mass was typed second yet its line comes first, so the lines do not follow the order
        // of typing.
        QCOMPARE(message->text(), QString("massa: nessun numero: letto come 0\nvel. Y: letto come 0: i decimali vanno dopo il punto"));
        type(box, "0.5");
        type(w->m_form->parameterBox(Parameter::PlanetMassa), "100");
        // Both boxes have to be right again before the shared message goes.
        QVERIFY(!message->isVisibleTo(w->m_form));
        QVERIFY(!box->property("noted").toBool());
    }

    // A comma ends a number as in the animation's boxes; the map can still be computed.
    void commaIsNotedNotRefused()
    {
        // "1000,5" is read as 1000, which leaves a valid range from 0 to 1000. The note takes the
        // place where an error would stand, but the button stays enabled.
        type(w->m_form->m_xAxis.to, "1000,5");
        QVERIFY(w->m_computeButton->isEnabled());
        QCOMPARE(w->m_form->m_xAxis.message->text(), QString("a: letto come 1000: i decimali vanno dopo il punto"));
        QVERIFY(w->m_form->m_xAxis.message->isVisibleTo(w->m_form));
    }

    // Texts of one's own are no preset's: the list says so, and names the preset again when its
    // texts are back, typed or chosen.
    void presetListFollowsTheBoxes()
    {
        QComboBox* presetsList = w->m_form->m_presetList;
        QLineEdit* massa = w->m_form->parameterBox(Parameter::PlanetMassa);
        QCOMPARE(presetsList->currentText(), QString("Zavrelo 1"));
        type(massa, "120");
        // An index of -1 means no current item, and the combo box then shows its placeholder text.
        // The entries carry an empty preset in the same state.
        QCOMPARE(presetsList->currentIndex(), -1);
        QCOMPARE(presetsList->placeholderText(), QString("scenario personalizzato"));
        QCOMPARE(w->m_form->entries().preset, QString());
        type(massa, "100");
        QCOMPARE(presetsList->currentText(), QString("Zavrelo 1"));
        // The list shows the preset's name, while the entries and the map's request carry its
        // identifier: "Zavrelo 1" against "zavrelo-1".
        QCOMPARE(w->m_form->entries().preset, QString("zavrelo-1"));
        type(massa, "7");
        const int orbita = presetsList->findText("Orbita");
        presetsList->setCurrentIndex(orbita);
        // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the test
        // emits it by hand to stand for a pick from the list.
        emit presetsList->activated(orbita);
        QCOMPARE(presetsList->currentText(), QString("Orbita"));
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);
        QCOMPARE(w->map()->request().preset, std::string("orbita"));
    }

    // The preset list writes its eight texts into the boxes; Enter in a box computes the map.
    void presetFillsTheScenario()
    {
        QComboBox* presetsList = w->m_form->m_presetList;
        presetsList->setFocus();
        const int crash = presetsList->findText("Crash");
        // findText returns -1 when the name is missing. The check also rules out index 0, so the
        // preset has to come after the list's first item.
        QVERIFY(crash > 0);
        presetsList->setCurrentIndex(crash);
        emit presetsList->activated(crash);
        const ParameterTexts texts = presetTexts(presetFor("Crash"));
        // The cast relies on the Parameter values running from 0 in the same order as the preset's
        // texts.
        for (std::size_t i = 0; i < parameterCount; ++i)
            QCOMPARE(w->m_form->parameterBox(static_cast<Parameter>(i))->text(), QString::fromStdString(texts[i]));

        QTest::keyClick(w->m_form->parameterBox(Parameter::PlanetMassa), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);
        QCOMPARE(w->map()->request().preset, std::string("crash"));
        QVERIFY(w->map()->request().texts == texts);
    }

    // Choosing an axis's parameter puts in that parameter's own range; the other axis stays.
    void parameterBringsItsRange()
    {
        QComboBox* y = w->m_form->m_yAxis.parameter;
        const MapEntries before = w->m_form->entries();
        // The list's items carry the parameter's number as their data, so the lookup depends
        // neither on the label nor on the position.
        const int mass = y->findData(int(Parameter::PlanetMassa));
        y->setCurrentIndex(mass);
        emit y->activated(mass);
        const MapEntries after = w->m_form->entries();
        QCOMPARE(after.y, axis(Parameter::PlanetMassa, "0", "500", "201"));
        QCOMPARE(after.x, before.x);
        QVERIFY(w->m_computeButton->isEnabled());
        // Picked from the keyboard as well.
        y->setFocus();
        // A key press makes the combo box emit activated itself, so nothing is emitted by hand
        // here. Down moves to the next item, which the check expects to be PlanetX, after
        // PlanetMassa.
        QTest::keyClick(y, Qt::Key_Down);
        QCOMPARE(w->m_form->entries().y, axis(Parameter::PlanetX, "0", "1000", "201"));
    }

    // The swap button exchanges the two axes whole, and the map computed then is the transpose.
    void swapExchangesTheAxes()
    {
        w->m_form->setEntries(roundGrid());
        QTest::mouseClick(w->m_form->m_swapButton, Qt::LeftButton);
        const MapEntries swapped = w->m_form->entries();
        QCOMPARE(swapped.x, roundGrid().y);
        QCOMPARE(swapped.y, roundGrid().x);
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);
        // Takes a copy, because the second computation below replaces the window's map and the two
        // are then compared.
        const EncounterMap transposed = *w->map();
        QCOMPARE(transposed.columns(), 6);
        QTest::mouseClick(w->m_form->m_swapButton, Qt::LeftButton);
        QCOMPARE(w->m_form->entries(), roundGrid());
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 3, smallMapTimeout);
        // roundGrid has 11 columns and 6 rows, so the swapped map has 6 columns and 11 rows. Its
        // cell at column 2, row 7 must match column 7, row 2 of the map computed after swapping
        // back.
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 11; ++column)
                QCOMPARE(transposed.cell(row, column).gain, w->map()->cell(column, row).gain);
    }

    // "Usa come scenario" writes the selected cell's texts into the scenario boxes: the next map's
    // scenario is that cell's run exactly, a double of thirds and a single included, and its axes,
    // as wide and in as many steps, are centred on it.
    void cellBecomesTheScenario()
    {
        QVERIFY(!w->m_useButton->isEnabled());
        // Seven steps from 0 to 1000 are 1000/6, about 166.67, apart, and four from -2 to 0 are
        // 2/3 apart. Cell 1, 1 thus lies at 166.666… and -1.3333…, values with no exact short
        // decimal form, which puts the passing on of its texts to a real test.
        w->m_form->setEntries(entries("zavrelo-1", axis(Parameter::SondaX, "0", "1000", "7"), axis(Parameter::PlanetVel, "-2", "0", "4")));
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);
        const EncounterMap first = *w->map();
        w->m_mapView->setSelection(MapCell{1, 1});
        QVERIFY(w->m_useButton->isEnabled());
        QTest::mouseClick(w->m_useButton, Qt::LeftButton);

        QCOMPARE(w->m_form->parameterBox(Parameter::SondaX)->text(), QString::fromStdString(first.cellTexts(1, 1)[4]));
        QVERIFY(w->m_form->parameterBox(Parameter::SondaX)->text().startsWith("166.666"));
        QCOMPARE(w->m_form->parameterBox(Parameter::PlanetVel)->text(), QString("-1.3333334"));
        QCOMPARE(w->m_form->parameterBox(Parameter::PlanetMassa)->text(), QString("100"));
        // Checks for each axis that the new range keeps its width and has the cell's value at its
        // centre. Half a step is allowed for both because the ends are rounded: for x that is
        // about 83, for y about 0.33.
        for (const auto& [entry, value, width] :
             {std::tuple{w->m_form->entries().x, first.request().x.value(1), 1000.0},
              std::tuple{w->m_form->entries().y, first.request().y.value(1), 2.0}}) {
            const double from = entry.from.toDouble(), to = entry.to.toDouble();
            const double step = width / (entry.steps.toInt() - 1);
            QVERIFY2(std::fabs((to - from) - width) <= step / 2, qPrintable(entry.from + " " + entry.to));
            QVERIFY2(std::fabs((from + to) / 2 - value) <= step / 2, qPrintable(entry.from + " " + entry.to));
        }
        QCOMPARE(w->m_form->entries().x.steps, QString("7"));
        QCOMPARE(w->m_form->entries().y.steps, QString("4"));
        // The exact start would be 166.67 - 500 = -333.33, and the form writes it rounded to -333.
        QCOMPARE(w->m_form->entries().x.from, QString("-333"));
        const EntriesReading reading = readEntries(w->m_form->entries());
        QVERIFY(reading.request);
        // Reads the entries back as a request and compares states for equality, so the texts in
        // the boxes must lose nothing of the cell's values.
        QVERIFY(EncounterMap(*reading.request).scenarioState() == first.cellState(1, 1));
        // The map shown is now out of date; the cell stays selected on it, and on the map of its new
        // scenario the scenario's own cell is.
        QVERIFY(w->m_mapView->isStale());
        QCOMPARE(w->m_mapView->selection(), std::optional<MapCell>(MapCell{1, 1}));
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 3, smallMapTimeout);
        QVERIFY(w->m_mapView->selection().has_value());
        QCOMPARE(w->m_mapView->selection(), w->m_mapView->scenarioCell());
        QVERIFY(w->chartShown());
    }

    // An axis whose parameter the user has changed since the map keeps the user's range; the
    // other is centred on the cell.
    void cellBecomesTheScenarioOfAChangedAxis()
    {
        w->m_form->setEntries(entries("zavrelo-1", axis(Parameter::SondaX, "0", "1000", "7"), axis(Parameter::PlanetVel, "-2", "0", "4")));
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 2, smallMapTimeout);
        const EncounterMap first = *w->map();
        MapEntries changed = w->m_form->entries();
        // The form's x axis now differs from the one of the map still shown, whose x is SondaX.
        changed.x = axis(Parameter::SondaY, "100", "700", "9");
        w->m_form->setEntries(changed);
        w->m_mapView->setSelection(MapCell{1, 1});
        QTest::mouseClick(w->m_useButton, Qt::LeftButton);

        const MapEntries used = w->m_form->entries();
        QCOMPARE(used.x, changed.x);
        QCOMPARE(used.y.parameter, Parameter::PlanetVel);
        // The centre should be near -1.33. The limit of 0.4 is a little more than half the step of
        // 2/3, which leaves room for rounded ends.
        QVERIFY2(std::fabs((used.y.from.toDouble() + used.y.to.toDouble()) / 2 - first.request().y.value(1)) < 0.4,
                 qPrintable(used.y.from + " " + used.y.to));
        // The cell's SondaX still goes into the scenario, even though the form's x axis has moved
        // on to SondaY.
        QCOMPARE(w->m_form->parameterBox(Parameter::SondaX)->text(), QString::fromStdString(first.cellTexts(1, 1)[4]));
    }

private:
    // Checks that the button is disabled, the message shows at the given field and that field
    // alone is marked bad. A failed check ends this helper, and by default the calling test
    // carries on after it, already marked as failed.
    void expectProblem(EntryField field, const QString& message)
    {
        QVERIFY(!w->m_computeButton->isEnabled());
        QLabel* label = w->m_form->messageFor(field);
        QVERIFY(label->isVisibleTo(w->m_form));
        QCOMPARE(label->text(), message);
        for (EntryField other : allFields)
            QCOMPARE(w->m_form->fieldWidget(other)->property("bad").toBool(), other == field);
    }

    // Owns the window and the spy; the two pointers below merely borrow from it and are valid from
    // init on.
    OpenWindow opened;
    MapWindow* w = nullptr;
    QSignalSpy* done = nullptr;
};

// Supplies a main that creates the application object and runs the class. As the class with
// Q_OBJECT is defined in a source file, its generated moc code has to be included after it.
QTEST_MAIN(TestMapWindowEntries)
#include "test_map_window_entries.moc"
