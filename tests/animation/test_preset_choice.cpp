// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing a preset: the texts it writes, the change reactions they raise and what the window shows
// afterwards.

#include "window_fixture.h"

#include "panel.h"
#include "presets.h"
#include "text_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

#include <vector>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

const QStringList zavrelo1Texts{"100", "600", "-1", "150", "400", "100", "0", "1"};

// The boxes' texts in the order a preset writes them.
QStringList texts(const Zavrelo& w)
{
    QStringList all;
    for (const TextBox* box : w.parameterBoxes)
        all << box->text();
    return all;
}

// The names of the boxes whose Change ran, in the order they ran.
class ChangeLog {
public:
    explicit ChangeLog(const Zavrelo& w)
    {
        for (TextBox* box : w.parameterBoxes) {
            const QString name = box->objectName();
            QObject::connect(box, &TextBox::changed, &m_context, [this, name] { m_changed << name; });
        }
    }
    QStringList changed() const { return m_changed; }

private:
    QObject m_context;
    QStringList m_changed;
};

bool centreHas(const QImage& surface, const PlotView& view, double x, double y, const QColor& colour)
{
    const QPoint p = surfacePixel(view, x, y);
    return rgbAt(surface, p.x(), p.y()) == colour.rgb();
}

bool magentaNear(const QImage& surface, QPointF p)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (rgbAt(surface, int(std::floor(p.x())) + dx, int(std::floor(p.y())) + dy) == lightMagenta.rgb())
                return true;
    return false;
}

// The dark pixels of what the box shows inside its border: its text, as no caret is drawn without
// the focus.
int textPixels(TextBox* box)
{
    const QImage shown = box->viewport()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            dark += qGray(shown.pixel(x, y)) < 128;
    return dark;
}

} // namespace

class PresetChoiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Zavrelo> w;

private slots:
    void init()
    {
        w = openWindow();
        QVERIFY(w);
    }
    void cleanup() { w.reset(); }

    void listHoldsTheTitles()
    {
        QStringList titles;
        for (int i = 0; i < w->cmbDataset->count(); ++i)
            titles << w->cmbDataset->itemText(i);
        QCOMPARE(titles, (QStringList{"Zavrelo 1", "Zavrelo 2", "Zavrelo 3", "Guadagno 0", "Guadagno < 0", "Orbita",
                                      "Orbita in mov", "Crash"}));
        QCOMPARE(w->cmbDataset->currentText(), QStringLiteral("Zavrelo 1"));
    }

    // Chosen after a pause: every row differs from the start-up texts, whose planet x ends in a
    // line break. The rows are the model's table, whose texts its own tests pin down.
    void choosingAfterAPause_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");

        for (const zavrelo::Preset& preset : zavrelo::presets()) {
            QStringList row;
            for (const std::string& text : zavrelo::presetTexts(preset))
                row << QString::fromStdString(text);
            const QString title = QString::fromUtf8(preset.title.data(), qsizetype(preset.title.size()));
            QTest::addRow("%s", qPrintable(title)) << title << row;
        }
    }
    void choosingAfterAPause()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, texts);

        runAndPause(*w, 30);
        QVERIFY(pixelsNotOf(*w->pbox, viewBackground) > 0);
        choose(w->cmbDataset, title);

        QCOMPARE(::texts(*w), texts);
        QVERIFY(!w->btnPausa->isEnabled());
        QCOMPARE(w->btnPausa->text(), QStringLiteral("R&iprendi"));
        QVERIFY(w->btnAvvia->isEnabled());
        QVERIFY(w->picParam->isEnabled());
        QVERIFY(!w->clock->isActive());
        QCOMPARE(pixelsNotOf(*w->pbox, viewBackground), 0);
        QCOMPARE(spotOf(w->planet), planetSpotAt(*w, texts[1].toDouble()));
        QCOMPARE(spotOf(w->sonda), probeSpotAt(*w, texts[4].toDouble(), texts[5].toDouble()));
    }

    // Compared exactly: a text equal to no title, whatever its likeness, loads "Zavrelo 1".
    void textEqualToNoTitle_data()
    {
        QTest::addColumn<QString>("text");

        QTest::addRow("xyz") << "xyz";
        QTest::addRow("other case") << "crash";
        QTest::addRow("trailing blank") << "Crash ";
        QTest::addRow("leading blank") << " Orbita";
        QTest::addRow("empty") << "";
    }
    void textEqualToNoTitle()
    {
        QFETCH(QString, text);

        choose(w->cmbDataset, QStringLiteral("Crash"));
        choose(w->cmbDataset, text);

        QCOMPARE(texts(*w), zavrelo1Texts);
        QCOMPARE(spotOf(w->planet), planetSpotAt(*w, 600));
        QCOMPARE(spotOf(w->sonda), probeSpotAt(*w, 400, 100));
    }

    void choosingFromTheListByKeyboard()
    {
        w->cmbDataset->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->cmbDataset, Qt::Key_Down);

        QCOMPARE(w->cmbDataset->currentText(), QStringLiteral("Zavrelo 2"));
        QCOMPARE(texts(*w), (QStringList{"500", "700", "-1", "200", "400", "100", "1", "1"}));
    }

    // The user left the planet's box on its empty second line; the preset's text shows all the same.
    void presetTextShowsInALeftBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Down") << int(Qt::Key_Down);
        QTest::addRow("Enter") << int(Qt::Key_Return);
    }
    void presetTextShowsInALeftBox()
    {
        QFETCH(int, key);

        QVERIFY(textPixels(w->txtPlanetX) > 0);
        w->txtPlanetX->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->txtPlanetX, Qt::Key(key));
        w->cmbDataset->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->cmbDataset, Qt::Key_Down);

        QCOMPARE(w->txtPlanetX->text(), QStringLiteral("700"));
        QVERIFY(textPixels(w->txtPlanetX) > 0);
    }

    // Only a choice from the list applies a preset: a typed title does not, however the typing
    // ends. Start then runs from the boxes' texts.
    void typingATitleAppliesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ending");

        QTest::addRow("Enter") << "Crash" << "Enter";
        QTest::addRow("Tab to the next box") << "Crash" << "Tab";
        QTest::addRow("other case, Tab") << "orbita" << "Tab";
        QTest::addRow("click on Avvia") << "Orbita" << "Start";
    }
    void typingATitleAppliesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, ending);

        const QStringList before = texts(*w);
        ChangeLog log(*w);
        QLineEdit* const edit = w->cmbDataset->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w->cmbDataset);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        if (ending == QLatin1String("Enter"))
            QTest::keyClick(edit, Qt::Key_Return);
        else if (ending == QLatin1String("Tab"))
            QTest::keyClick(edit, Qt::Key_Tab);
        else
            QTest::mouseClick(w->btnAvvia, Qt::LeftButton);

        QCOMPARE(w->cmbDataset->currentText(), typed);
        QCOMPARE(log.changed(), QStringList());
        QCOMPARE(texts(*w), before);
        if (ending == QLatin1String("Start")) {
            QVERIFY(w->clock->isActive());
            QVERIFY(!w->btnAvvia->isEnabled());
            QVERIFY(w->btnPausa->isEnabled());
            QCOMPARE(w->runState().planet_x, 600.0);
        }
    }

    // first: the preset chosen before (empty: the start-up texts); paused: a run is started and
    // paused between the two choices; changed: the boxes whose Change runs, in order.
    void whichBoxesChange_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("changed");

        QTest::addRow("start-up, then Zavrelo 1") << "" << false << "Zavrelo 1" << QStringList{"txtPlanetX"};
        QTest::addRow("paused start-up run, then Zavrelo 1")
            << "" << true << "Zavrelo 1" << QStringList{"txtPlanetX"};
        QTest::addRow("Orbita in mov, then Orbita")
            << "Orbita in mov" << true << "Orbita" << QStringList{"txtPlanetVel", "txtSondaVelX"};
        QTest::addRow("Orbita, then Orbita in mov")
            << "Orbita" << true << "Orbita in mov" << QStringList{"txtPlanetVel", "txtSondaVelX"};
        QTest::addRow("Zavrelo 1, then Zavrelo 2")
            << "Zavrelo 1" << true << "Zavrelo 2"
            << QStringList{"txtPlanetMassa", "txtPlanetX", "txtSferaInfluenza", "txtSondaVelX"};
        QTest::addRow("Crash, then Crash") << "Crash" << true << "Crash" << QStringList{};
        QTest::addRow("Zavrelo 1, then no title") << "Zavrelo 1" << true << "xyz" << QStringList{};
    }
    void whichBoxesChange()
    {
        QFETCH(QString, first);
        QFETCH(bool, paused);
        QFETCH(QString, second);
        QFETCH(QStringList, changed);

        if (!first.isEmpty())
            choose(w->cmbDataset, first);
        if (paused)
            runAndPause(*w, 30);
        const QImage view = w->pbox->surface();
        const MarkerSpot planet = spotOf(w->planet);
        const MarkerSpot probe = spotOf(w->sonda);
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (TextBox* box : w->parameterBoxes)
            spies.push_back(std::make_unique<QSignalSpy>(box, &TextBox::changed));
        ChangeLog log(*w);

        choose(w->cmbDataset, second);

        for (std::size_t i = 0; i < parameterCount; ++i) {
            const QString name = w->parameterBoxes[i]->objectName();
            QVERIFY2(spies[i]->count() == (changed.contains(name) ? 1 : 0), qPrintable(name));
        }
        QCOMPARE(log.changed(), changed);
        QVERIFY(!w->btnPausa->isEnabled());
        QCOMPARE(w->btnPausa->text(), paused ? QStringLiteral("R&iprendi") : QStringLiteral("&Interrompi"));
        QVERIFY(w->btnAvvia->isEnabled());
        if (changed.isEmpty()) {
            QVERIFY(w->pbox->surface() == view);
            QCOMPARE(spotOf(w->planet), planet);
            QCOMPARE(spotOf(w->sonda), probe);
        } else {
            QCOMPARE(pixelsNotOf(*w->pbox, viewBackground), 0);
            const QStringList now = texts(*w);
            QCOMPARE(spotOf(w->planet), planetSpotAt(*w, now[1].toDouble()));
            QCOMPARE(spotOf(w->sonda), probeSpotAt(*w, now[4].toDouble(), now[5].toDouble()));
        }
        if (!paused) {
            QCOMPARE(spotOf(w->planet), planet);
            QCOMPARE(spotOf(w->sonda), probe);
        }
    }

    // "Zavrelo 2" changes the sphere box, unfocused, so its circle is drawn with the view's
    // settings of the moment: a disc in the fill colour, outlined plainly, the box never having
    // held the focus. typedVelX: the probe's x velocity typed beforehand ("1" leaves all four
    // probe boxes as the row has them, so no later change wipes the circle).
    void sphereCircleOfAPreset_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("typedVelX");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("circleStays");

        QTest::addRow("before any run") << false << "" << QColor(0, 0, 0) << false;
        QTest::addRow("after a paused run") << true << "" << QColor(255, 255, 255) << false;
        QTest::addRow("probe boxes already as the row") << false << "1" << QColor(0, 0, 0) << true;
    }
    void sphereCircleOfAPreset()
    {
        QFETCH(bool, paused);
        QFETCH(QString, typedVelX);
        QFETCH(QColor, fill);
        QFETCH(bool, circleStays);

        if (paused)
            runAndPause(*w, 30);
        if (!typedVelX.isEmpty())
            w->txtSondaVelX->setText(typedVelX);
        QCOMPARE(w->pbox->fillColour(), fill);
        QImage atSphereChange;
        QObject watching;
        connect(w->txtSferaInfluenza, &TextBox::changed, &watching, [&] { atSphereChange = w->pbox->surface(); });

        choose(w->cmbDataset, QStringLiteral("Zavrelo 2"));

        QVERIFY(!atSphereChange.isNull());
        QCOMPARE(w->pbox->fillStyle(), PlotView::FillStyle::Solid);
        QVERIFY(centreHas(atSphereChange, *w->pbox, 700, 400, fill));
        // The outline, 200 - 6 world units out, measured along x and round on screen.
        const QPointF centre = w->pbox->toPixel(700, 400) - QPointF(PlotView::borderWidth, PlotView::borderWidth);
        const double r = 194.0 * atSphereChange.width() / scaleWidth;
        for (const QPointF side : {QPointF(r, 0), QPointF(-r, 0), QPointF(0, r), QPointF(0, -r)})
            QVERIFY(magentaNear(atSphereChange, centre + side));
        if (circleStays)
            QVERIFY(w->pbox->surface() == atSphereChange);
        else
            QCOMPARE(pixelsNotOf(*w->pbox, viewBackground), 0);
    }
};

QTEST_MAIN(PresetChoiceTest)
#include "test_preset_choice.moc"
