// SPDX-License-Identifier: GPL-3.0-or-later

// The map window's language: chosen in its "Lingua" menu, written at once into every text and
// remembered; the command line's choice for one run; and every text it shows from a catalogue.

#include "map_window_fixture.h"

#include "drawn_texts.h"
#include "encounter_chart.h"
#include "language.h"
#include "map_chart_view.h"
#include "map_form.h"
#include "map_language.h"
#include "map_picture.h"
#include "map_view.h"
#include "pseudo_translation.h"
#include "velocity_diagram.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolButton>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// A cell of the start-up map away from its edges, a fly-by.
constexpr MapCell chosenCell{4, 1};

// The window with its default map computed, a cell selected and its chart drawn, the mouse over
// another cell so that the status bar describes it.
void showEverything(OpenWindow& opened)
{
    opened.open();
    MapWindow& w = *opened.window;
    w.m_mapView->setSelection(chosenCell);
    QTRY_VERIFY(w.m_chartView->run());
    QTest::qWait(50); // the chart's pane has taken its room
    const MapCell hovered{2, 3};
    QTest::mouseMove(w.m_mapView, QPoint(1, 1));
    QTest::mouseMove(w.m_mapView, cellRect(w.m_mapView->pictureLayout(), *w.map(), hovered).center().toPoint());
    QCOMPARE(w.m_mapView->hoveredCell(), std::optional(hovered));
}

// What the window draws: its widgets as they paint themselves, and the map, which its view shows
// as a picture drawn beforehand.
std::vector<DrawnText> drawnByWindow(MapWindow& w)
{
    TextRecordingDevice device(w.size());
    {
        QPainter painter(&device);
        w.render(&painter);
    }
    std::vector<DrawnText> texts = device.texts();
    for (const DrawnText& t : drawnTexts(w.m_mapView->size(), 1.0, [&](QPainter& p) {
             drawMap(p, w.m_mapView->pictureLayout(), *w.map(), QLocale());
         }))
        texts.push_back(t);
    return texts;
}

// Every text of the window, where it stands and what it says, and those it draws, their numbers'
// digits written as "#" (a map computed twice takes other milliseconds): two windows in one
// language read the same.
QStringList textsOf(MapWindow& w)
{
    QStringList texts;
    for (const ShownText& t : shownTexts(w))
        texts << t.where + QStringLiteral(": ") + t.text;
    texts << QStringLiteral("status bar: ") + w.statusBar()->currentMessage();
    for (const DrawnText& t : drawnByWindow(w))
        texts << QStringLiteral("drawn: ") + t.text;
    texts.replaceInStrings(QRegularExpression(QStringLiteral("[0-9]+")), QStringLiteral("#"));
    texts.sort();
    return texts;
}

QAction* languageAction(MapWindow& w, Language language)
{
    for (QAction* action : w.m_languages->actions())
        if (action->data().toInt() == static_cast<int>(language))
            return action;
    return nullptr;
}

// The texts the two pictures draw: the map with its legend, the chart and the velocity diagram.
std::vector<DrawnText> pictureTexts(MapWindow& w)
{
    std::vector<DrawnText> texts = drawnTexts(w.m_mapView->size(), 1.0, [&](QPainter& p) {
        drawMap(p, w.m_mapView->pictureLayout(), *w.map(), QLocale());
    });
    ChartOptions options;
    options.locale = QLocale();
    for (const DrawnText& t : drawnTexts(QSize(800, 600), 1.0, [&](QPainter& p) {
             drawEncounterChart(p, QRectF(0, 0, 800, 600), *w.m_chartView->run(), options);
             drawVelocityDiagram(p, QRectF(0, 0, 600, 600), *w.m_chartView->run(), options);
         }))
        texts.push_back(t);
    return texts;
}

// A run of texts cut where each marked text ends and where an unmarked one begins or ends.
QStringList outermostTexts(const QString& run)
{
    QStringList texts{QString()};
    int depth = 0;
    for (const QChar c : run) {
        const bool opens = c == QChar(pseudoOpen);
        if (opens && depth == 0 && !texts.back().isEmpty())
            texts << QString();
        texts.back() += c;
        if (opens)
            ++depth;
        else if (c == QChar(pseudoClose) && depth > 0 && --depth == 0)
            texts << QString();
    }
    return texts;
}

} // namespace

class TestMapWindowLanguage : public QObject {
    Q_OBJECT

private slots:
    void init() { forgetSettings(); }
    void cleanup() { installLanguage(*qApp, Language::Italian); }

    // Chosen in the menu, a language rewrites every text at once: what the window says then is
    // what a window opened in that language says, and going back leaves nothing of the other.
    void switchingBackAndForth()
    {
        installLanguage(*qApp, Language::English);
        OpenWindow english;
        showEverything(english);
        const QStringList inEnglish = textsOf(*english.window);
        english.close();

        installLanguage(*qApp, Language::Italian);
        forgetSettings();
        OpenWindow opened;
        showEverything(opened);
        MapWindow& w = *opened.window;
        const QStringList inItalian = textsOf(w);
        QCOMPARE(w.windowTitle(), QString("Zavrelo — mappa degli incontri"));
        QVERIFY(inItalian != inEnglish);

        languageAction(w, Language::English)->trigger();
        QCOMPARE(w.windowTitle(), QString("Zavrelo — map of encounters"));
        QCOMPARE(textsOf(w), inEnglish);
        QVERIFY(languageAction(w, Language::English)->isChecked());
        // Numbers too: the locale follows the language.
        QCOMPARE(QLocale().decimalPoint(), QString("."));

        languageAction(w, Language::Italian)->trigger();
        QCOMPARE(textsOf(w), inItalian);
        QVERIFY(languageAction(w, Language::Italian)->isChecked());
        QCOMPARE(QLocale().decimalPoint(), QString(","));

        languageAction(w, Language::English)->trigger();
        QCOMPARE(textsOf(w), inEnglish);
    }

    // The languages are offered under their own names, whatever the window speaks.
    void languagesUnderTheirOwnNames()
    {
        for (Language language : {Language::Italian, Language::English}) {
            installLanguage(*qApp, language);
            MapWindow w;
            QCOMPARE(languageAction(w, Language::Italian)->text(), QString("Italiano"));
            QCOMPARE(languageAction(w, Language::English)->text(), QString("English"));
            QCOMPARE(w.m_languageButton->text(), language == Language::English ? "Language" : "Lingua");
            QVERIFY(languageAction(w, language)->isChecked());
        }
    }

    // The menu's choice is kept for the next run; the command line's holds for its own run and
    // leaves the choice kept as it was; without either the window speaks what it was started in.
    void rememberedAndCommandLine()
    {
        {
            MapWindow w;
            QCOMPARE(rememberedLanguage(*openMapSettings()), std::nullopt);
            QCOMPARE(w.m_computeButton->text(), QString("&Calcola"));
            languageAction(w, Language::English)->trigger();
            QCOMPARE(rememberedLanguage(*openMapSettings()), std::optional(Language::English));
            installLanguage(*qApp, Language::Italian); // as the program starts without --language
        }
        {
            MapWindow w;
            QCOMPARE(w.m_computeButton->text(), QString("&Compute"));
            QCOMPARE(QLocale().decimalPoint(), QString("."));
        }
        {
            MapWindow w(Language::Italian);
            QCOMPARE(w.m_computeButton->text(), QString("&Calcola"));
            QCOMPARE(QLocale().decimalPoint(), QString(","));
            w.close();
        }
        QCOMPARE(rememberedLanguage(*openMapSettings()), std::optional(Language::English));
        // A token the window does not know counts as no choice.
        openMapSettings()->setValue(QStringLiteral("window/language"), QStringLiteral("fr"));
        installLanguage(*qApp, Language::English);
        MapWindow w;
        QCOMPARE(w.m_computeButton->text(), QString("&Compute"));
    }

    // With every catalogue's text marked, no text a person reads on the window, in its status bar
    // or on its pictures is left unmarked: each comes from a catalogue. The languages' names are
    // each language's own, the same in every language.
    void everyTextFromACatalogue()
    {
        const PseudoLanguage pseudo;
        OpenWindow opened;
        showEverything(opened);
        MapWindow& w = *opened.window;
        w.m_form->m_ticksBox->setText(QStringLiteral("0")); // a message under the ticks
        languageAction(w, Language::English); // the menu is filled
        std::vector<ShownText> texts = shownTexts(w);
        texts.push_back({QStringLiteral("status bar"), w.statusBar()->currentMessage()});
        // The pictures' markers are drawn in another font than the text between them, as pieces
        // of their own: the pieces in the order drawn make the texts again.
        QString drawn;
        for (const DrawnText& t : pictureTexts(w))
            drawn += t.text;
        for (const QString& text : outermostTexts(drawn))
            texts.push_back({QStringLiteral("picture"), text});
        // The velocity diagram names its vectors by their symbols, the same in every language.
        const QRegularExpression vectors(QStringLiteral("^(\\|[Vvu]'?\\| = [-+0-9.,]+)+$"));
        const QStringList faults = unmarkedTexts(texts, [&vectors](const ShownText& t) {
            return t.text == languageName(Language::Italian) || t.text == languageName(Language::English)
                || vectors.match(t.text).hasMatch();
        });
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts from no catalogue").arg(faults.size())));
        QVERIFY(texts.size() > 100);
    }
};

QTEST_MAIN(TestMapWindowLanguage)
#include "test_map_window_language.moc"
