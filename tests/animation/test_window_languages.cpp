// SPDX-License-Identifier: GPL-3.0-or-later

// The window behaves the same in either language: a list's text selects by the texts the list
// shows, the pause button's hint follows its caption, and the readouts keep the system's decimal
// separator, whatever the language's numbers look like. The test runs as an Italian user's
// desktop would start it (LC_ALL=it_IT.UTF-8), so the system's separator is a comma.

#include "window_fixture.h"

#include "label.h"
#include "language.h"
#include "list_texts.h"
#include "presets.h"
#include "speeds.h"
#include "status_bar.h"

#include <QLocale>
#include <QMouseEvent>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

QString hintOver(Zavrelo& w, QWidget* control)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), control->mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
    return w.statusBar->hint();
}

void addLanguageRows(const std::function<void(const char* name, Language)>& add)
{
    add("Italian", Language::Italian);
    add("English", Language::English);
}

} // namespace

class WindowLanguagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Zavrelo> w;

    void open(Language language)
    {
        installLanguage(*QCoreApplication::instance(), language);
        w = openWindow();
        QVERIFY(w);
    }

private slots:
    void cleanup()
    {
        w.reset();
        installLanguage(*QCoreApplication::instance(), Language::Italian);
    }

    void presetChoice_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("preset");
        addLanguageRows([](const char* name, Language language) {
            for (std::size_t i = 0; i < presets().size(); ++i)
                QTest::addRow("%s, %s", name, presets()[i].title.data()) << int(language) << int(i);
        });
    }

    // Each item of the preset list writes its own preset's texts.
    void presetChoice()
    {
        QFETCH(int, language);
        QFETCH(int, preset);
        open(Language(language));
        const Preset& chosen = presets()[std::size_t(preset)];
        QCOMPARE(w->cmbDataset->itemText(preset), presetListText(chosen));
        choose(w->cmbDataset, w->cmbDataset->itemText(preset));
        QCOMPARE(w->parameterTexts(), presetTexts(chosen));
    }

    void textOfNoPreset_data()
    {
        QTest::addColumn<int>("language");
        addLanguageRows([](const char* name, Language language) { QTest::addRow("%s", name) << int(language); });
    }

    // A typed text that is no item's loads the texts of the first preset.
    void textOfNoPreset()
    {
        QFETCH(int, language);
        open(Language(language));
        choose(w->cmbDataset, w->cmbDataset->itemText(7));
        choose(w->cmbDataset, QStringLiteral("Zavrelo 9"));
        QCOMPARE(w->parameterTexts(), presetTexts(presets().front()));
    }

    void speedChoice_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("interval");
        addLanguageRows([](const char* name, Language language) {
            QTest::addRow("%s, first item", name) << int(language) << 0 << 100;
            QTest::addRow("%s, second item", name) << int(language) << 1 << 200;
            QTest::addRow("%s, third item", name) << int(language) << 2 << 1;
            QTest::addRow("%s, a typed text", name) << int(language) << -1 << 100;
        });
    }

    // The list's items in its order are the medium, slowest and fastest speeds in either language;
    // the window opens on the fastest.
    void speedChoice()
    {
        QFETCH(int, language);
        QFETCH(int, item);
        QFETCH(int, interval);
        open(Language(language));
        QCOMPARE(w->cmbVelox->count(), qsizetype(speedTable().size()));
        QCOMPARE(w->cmbVelox->currentIndex(), 2);
        // In Italian the list shows the speed table's own texts, which the run reads.
        if (language == int(Language::Italian))
            for (const SpeedInfo& info : speedTable())
                QCOMPARE(w->cmbVelox->itemText(int(info.speed)), QString::fromUtf8(info.text.data(), qsizetype(info.text.size())));
        choose(w->cmbVelox, item < 0 ? QStringLiteral("veloce") : w->cmbVelox->itemText(item));
        RunDriver driver(*w);
        QVERIFY(driver.start());
        QCOMPARE(int(w->runState().msec), interval);
    }

    void pauseHint_data()
    {
        QTest::addColumn<int>("language");
        addLanguageRows([](const char* name, Language language) { QTest::addRow("%s", name) << int(language); });
    }

    // Over the pause button the hint names what a click would do: pause while the caption says
    // so, resume after.
    void pauseHint()
    {
        QFETCH(int, language);
        open(Language(language));
        RunDriver driver(*w);
        driver.start();
        const QString pausing = hintOver(*w, w->btnPausa);
        QCOMPARE(pausing, QCoreApplication::translate("zavrelo::Zavrelo", " interrompe l'animazione"));
        w->btnPausa->click();
        const QString resuming = hintOver(*w, w->btnPausa);
        QCOMPARE(resuming, QCoreApplication::translate("zavrelo::Zavrelo", " riprende l'animazione"));
        QVERIFY(resuming != pausing);
    }

    void readoutSeparator_data()
    {
        QTest::addColumn<int>("language");
        addLanguageRows([](const char* name, Language language) { QTest::addRow("%s", name) << int(language); });
    }

    // The speed readout writes the system's separator, a comma here, also where the language's own
    // numbers take a point.
    void readoutSeparator()
    {
        QFETCH(int, language);
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
        open(Language(language));
        QCOMPARE(QLocale().decimalPoint(), language == int(Language::English) ? QStringLiteral(".") : QStringLiteral(","));
        RunDriver driver(*w);
        driver.start();
        driver.tick(10);
        QCOMPARE(w->lblModVel->caption(), QStringLiteral("1,00"));
    }
};

int main(int argc, char** argv)
{
    // The system's locale as an Italian desktop gives it, read by Qt from the environment.
    qputenv("LC_ALL", "it_IT.UTF-8");
    QApplication application(argc, argv);
    WindowLanguagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_languages.moc"
