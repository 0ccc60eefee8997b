// SPDX-License-Identifier: GPL-3.0-or-later

// A map that cannot start, for want of memory or of threads, is told in a message box; the window
// goes on as it was, and computes the next map.

#include "map_window_fixture.h"

#include "map_form.h"
#include "map_job.h"
#include "map_view.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <new>
#include <system_error>

using namespace zavrelo;
using namespace zavrelo::test;

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// Reads and closes each message box that opens while it lives.
class MessageAnswers : public QObject {
public:
    MessageAnswers()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
            }
        });
        m_timer.start(20);
    }

    QStringList messages;

private:
    QTimer m_timer;
};

} // namespace

class TestMapWindowFailures : public QObject {
    Q_OBJECT

private slots:
    void init() { forgetSettings(); }

    void startThatFails_data()
    {
        QTest::addColumn<std::function<void()>>("failure");
        QTest::addColumn<QString>("reason");
        QTest::addRow("no memory for the map") << std::function<void()>([] { throw std::bad_alloc(); })
                                               << QString("Non c'è abbastanza memoria per i suoi 66 incontri.");
        const std::error_code noThreads = std::make_error_code(std::errc::resource_unavailable_try_again);
        QTest::addRow("no threads") << std::function<void()>([noThreads] { throw std::system_error(noThreads); })
                                    << "Non è stato possibile avviare i calcoli in parallelo ("
                                           + QString::fromLocal8Bit(std::system_error(noThreads).what()) + ").";
    }

    void startThatFails()
    {
        QFETCH(std::function<void()>, failure);
        QFETCH(QString, reason);
        OpenWindow open;
        open.open();
        MapWindow& w = *open.window;
        const EncounterMap* shown = w.map();
        const QString summary = w.m_summaryLabel->text();
        w.m_mapView->setSelection(MapCell{3, 4});

        int starts = 0;
        w.setJobStart([&starts, failure](const MapRequest&) -> std::unique_ptr<MapJob> {
            ++starts;
            failure();
            return nullptr;
        });
        w.m_form->setEntries(roundGrid());
        QVERIFY(w.m_computeButton->isEnabled());
        {
            MessageAnswers answers;
            QTest::mouseClick(w.m_computeButton, Qt::LeftButton);
            QCOMPARE(starts, 1);
            QCOMPARE(answers.messages, QStringList{"La mappa non è stata calcolata.\n\n" + reason});
        }

        // The map shown before, its selection and its summary stay; nothing is being computed.
        QCOMPARE(w.map(), shown);
        QCOMPARE(w.m_mapView->selection(), std::optional<MapCell>(MapCell{3, 4}));
        QCOMPARE(w.m_summaryLabel->text(), summary);
        QVERIFY(!w.computing());
        QVERIFY(w.m_computeButton->isEnabled());
        QVERIFY(w.m_saveMapButton->isEnabled());
        // The entries kept for the next run are still those of the map that started.
        QVERIFY(loadMapSettings(*openMapSettings()).entries == defaultEntries());

        // Once threads and memory are there again, "Calcola" computes the map asked for.
        w.setJobStart([](const MapRequest& request) { return std::make_unique<MapJob>(request, 2); });
        QTest::mouseClick(w.m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(open.done->count(), 2, smallMapTimeout);
        QVERIFY(w.map()->complete());
        QCOMPARE(w.map()->columns(), 11);
        QCOMPARE(w.map()->rows(), 6);
        open.close();
    }
};

QTEST_MAIN(TestMapWindowFailures)
#include "test_map_window_failures.moc"
