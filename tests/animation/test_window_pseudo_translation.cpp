// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the animation window comes from a catalogue: with a pseudo-translation installed,
// each readable text of the window, its status bar's hints, its lists and its message boxes carries
// the translation's markers.

#include "pseudo_translation.h"
#include "window_fixture.h"

#include "label.h"
#include "list_texts.h"
#include "presets.h"
#include "status_bar.h"

#include <QTimer>

#include <QMouseEvent>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// The texts of the window that are no words to translate, each for its reason. Texts without
// letters (the axis labels, the readouts, the parameter boxes' numbers, the date and the time)
// need no entry here.
bool noWords(const ShownText& t)
{
    // The credit line names the software house, the same in every language.
    return t.text == QLatin1String("Trelvin Software");
}

// The hint each control shows, read by moving the mouse over it.
std::vector<ShownText> hints(Zavrelo& w)
{
    std::vector<ShownText> texts;
    for (QWidget* control : w.findChildren<QWidget*>()) {
        w.statusBar->setHint(QString());
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), control->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &move);
        if (!w.statusBar->hint().isEmpty())
            texts.push_back({QStringLiteral("hint of ") + control->objectName(), w.statusBar->hint()});
    }
    return texts;
}

// The texts of the message box the action opens, read while it is open; then it is answered No
// (or OK), which changes nothing.
QStringList messageBoxFaults(const std::function<void()>& open)
{
    QStringList faults;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen = true;
        faults = unmarkedTexts(*box, noWords);
        box->reject();
    });
    open();
    if (!seen)
        faults << QStringLiteral("no message box opened");
    return faults;
}

// Calls back at each event of a type that the object gets.
class EventSpy : public QObject {
public:
    EventSpy(QObject* watched, QEvent::Type type, std::function<void()> seen)
        : m_type(type), m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

} // namespace

class PseudoTranslationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PseudoLanguage> language;
    std::unique_ptr<Zavrelo> w;

private slots:
    void init()
    {
        language = std::make_unique<PseudoLanguage>();
        w = openWindow();
        QVERIFY(w);
    }
    void cleanup()
    {
        w.reset();
        language.reset();
    }

    // The window as it opens, with its hidden notice and banner, the lists' items and the hints.
    void windowAtStart()
    {
        QCOMPARE(unmarkedTexts(*w, noWords), QStringList());
        const std::vector<ShownText> shown = hints(*w);
        QVERIFY(shown.size() >= 13);
        QCOMPARE(unmarkedTexts(shown, noWords), QStringList());
    }

    // What a run writes: the pause button's captions and hints, the notice, the readouts.
    void windowDuringRun()
    {
        RunDriver driver(*w);
        driver.start();
        driver.tick(300);
        QCOMPARE(unmarkedTexts(*w, noWords), QStringList());
        QCOMPARE(unmarkedTexts(hints(*w), noWords), QStringList());
        w->btnPausa->click();
        QCOMPARE(unmarkedTexts(*w, noWords), QStringList());
        QCOMPARE(unmarkedTexts(hints(*w), noWords), QStringList());
    }

    // A run that crashes writes the banner, read as the alarm paints it.
    void crashBanner()
    {
        choose(w->cmbDataset, presetListText(presetFor("Crash")));
        QString banner;
        EventSpy paints(w->lblCrash, QEvent::Paint, [&] {
            if (banner.isEmpty())
                banner = w->lblCrash->caption();
        });
        RunDriver driver(*w);
        driver.start();
        driver.tick(1000);
        QVERIFY(!banner.isEmpty());
        QCOMPARE(unmarkedTexts({{QStringLiteral("lblCrash"), banner}}), QStringList());
    }

    void warningBox()
    {
        RunDriver driver(*w);
        driver.start();
        QCOMPARE(messageBoxFaults([&] { clickThroughWindow(w->picParam); }), QStringList());
    }

    void exitBox()
    {
        QCOMPARE(messageBoxFaults([&] { w->btnUscita->click(); }), QStringList());
    }

    // The check finds a text typed into the code, and the parts of a text glued to a translated one.
    void findsTextsFromNoCatalogue()
    {
        auto* typed = new QLabel(QStringLiteral("velocità"), w.get());
        typed->setObjectName(QStringLiteral("typed"));
        w->btnAvvia->setToolTip(QCoreApplication::translate("Zavrelo", "avvia") + QStringLiteral(" subito"));
        QStringList faults = unmarkedTexts(*w, noWords);
        faults.sort();
        QCOMPARE(faults, QStringList({QStringLiteral("QLabel typed: velocità"),
                                      QStringLiteral("QPushButton btnAvvia tooltip: \u27E6avvia\u27E7 subito")}));
    }
};

QTEST_MAIN(PseudoTranslationTest)
#include "test_window_pseudo_translation.moc"
