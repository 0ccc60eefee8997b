// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar's date and time panels: their texts in several locales, from a fixed clock, and
// their places while the clock runs.

#include "design_size.h"
#include "fonts.h"
#include "status_bar.h"
#include "twips.h"

#include <QLabel>
#include <QLayout>
#include <QTest>

#include <algorithm>
#include <memory>

using zavrelo::StatusBar;

namespace {

const QDateTime evening(QDate(2026, 12, 18), QTime(17, 45, 37));

// The width a panel's text needs, frame included: a label's own size hint counts its minimum width.
int neededWidth(const QLabel* panel)
{
    QLabel twin(panel->text());
    twin.setFont(panel->font());
    twin.setFrameStyle(panel->frameStyle());
    twin.setAlignment(panel->alignment());
    return twin.sizeHint().width();
}

} // namespace

class TestStatusBar : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hoursAndMinutesInTheLocalesForm_data();
    void hoursAndMinutesInTheLocalesForm();
    void panelsKeepTheirPlaces_data();
    void panelsKeepTheirPlaces();

private:
    QList<QRect> panelPlaces() const;

    std::unique_ptr<StatusBar> bar;
    QDateTime now = evening;
};

// Sized and lettered as the window's status bar.
void TestStatusBar::init()
{
    now = evening;
    using namespace zavrelo;
    bar = std::make_unique<StatusBar>(pixelsFromTwips(viewTwips.width), datePanelPixels, timePanelPixels);
    bar->setFont(arialFont(8.25, true));
    bar->resize(twipsRect(statusBarTwips).size());
    bar->setClock([this] { return now; });
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
}

void TestStatusBar::cleanup() { bar.reset(); }

QList<QRect> TestStatusBar::panelPlaces() const
{
    bar->layout()->activate();
    QList<QRect> places;
    for (const QLabel* panel : bar->findChildren<QLabel*>())
        places << panel->geometry();
    return places;
}

// Spaces are compared as blanks: some locales put a narrow no-break space before "PM".
void TestStatusBar::hoursAndMinutesInTheLocalesForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    // C/POSIX, a plain Debian machine: figures for the date, no seconds.
    QTest::addRow("C") << "C" << "18/12/26" << "17:45";
    QTest::addRow("Italian") << "it_IT" << "18/12/26" << "17:45";
    QTest::addRow("German") << "de_DE" << "18.12.26" << "17:45";
    QTest::addRow("US English") << "en_US" << "12/18/26" << "5:45 PM";
}

void TestStatusBar::hoursAndMinutesInTheLocalesForm()
{
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);

    bar->setLocale(QLocale(locale));
    QCOMPARE(bar->dateText(), date);
    QCOMPARE(bar->timeText().simplified(), time);

    // The clock moves on a minute, and the panels follow when told to.
    now = evening.addSecs(60);
    QCOMPARE(bar->timeText().simplified(), time);
    bar->showClock();
    QVERIFY(bar->timeText().contains(QStringLiteral("46")));
}

// designed: the panels have their designed widths, 54 and 41 pixels, which the texts fit.
void TestStatusBar::panelsKeepTheirPlaces_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("designed");
    QTest::addRow("C") << "C" << true;
    QTest::addRow("Italian") << "it_IT" << true;
    // Day, month and hour without leading zeros, and AM or PM: texts of many widths.
    QTest::addRow("US English") << "en_US" << false;
}

// A clock running through times and days of different widths; the widest texts of the form fit.
void TestStatusBar::panelsKeepTheirPlaces()
{
    QFETCH(QString, locale);
    QFETCH(bool, designed);

    bar->setLocale(QLocale(locale));
    const QList<QRect> places = panelPlaces();
    QCOMPARE(places.size(), 3);
    if (designed) {
        QCOMPARE(places[1].width(), 54);
        QCOMPARE(places[2].width(), 41);
    }
    int widestShown = 0;
    const QList<QDateTime> moments{
        QDateTime(QDate(2026, 1, 1), QTime(1, 11, 11)),   QDateTime(QDate(2026, 12, 28), QTime(12, 58, 48)),
        QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59)), QDateTime(QDate(2026, 10, 20), QTime(10, 0, 0)),
        QDateTime(QDate(2026, 2, 14), QTime(0, 0, 0)),     QDateTime(QDate(2026, 8, 8), QTime(20, 8, 0))};
    for (const QDateTime& moment : moments) {
        now = moment;
        bar->showClock();
        QCOMPARE(panelPlaces(), places);
        for (const QLabel* panel : bar->findChildren<QLabel*>()) {
            const int needed = neededWidth(panel);
            QVERIFY2(needed <= panel->width(), qPrintable(panel->text()));
            if (panel->text() == bar->timeText())
                widestShown = std::max(widestShown, needed);
        }
    }
    // Wider than designed only for room the texts need, not much more.
    if (!designed)
        QVERIFY2(places[2].width() <= widestShown + 10, qPrintable(QString::number(places[2].width())));
}

QTEST_MAIN(TestStatusBar)
#include "test_toolkit_status_bar.moc"
