// SPDX-License-Identifier: GPL-3.0-or-later

// A map that cannot start, for want of memory or of threads, is told in a message box; the window
// goes on as it was, and computes the next map.

#include "map_window_fixture.h"

#include "map_form.h"
#include "map_job.h"
#include "map_view.h"
#include "memory_limit.h"
#include "memory_room.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <new>
#include <system_error>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

using namespace zavrelo;
using namespace zavrelo::test;

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// While set, allocations of exactly this many bytes fail on every thread but the window's: the
// copy of a row that a computation's thread hands over, and nothing of Qt's drawing.
std::atomic<std::size_t> failingSize{0};
std::thread::id windowThread = std::this_thread::get_id();

} // namespace

void* operator new(std::size_t size)
{
    if (size != 0 && size == failingSize.load(std::memory_order_relaxed) && std::this_thread::get_id() != windowThread)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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

    // A map whose start leaves too little memory for drawing it is not started: under a limit,
    // Qt's painting would wait for ever for a thread it could not start.
    void noRoomToDrawTheMap()
    {
        if (addressSanitized)
            QSKIP("no memory limit can be set under AddressSanitizer");
        OpenWindow open;
        open.open();
        MapWindow& w = *open.window;
        const EncounterMap* shown = w.map();
        w.m_form->setEntries(roundGrid());
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_AS, &before), 0);
        {
            // The address space taken now, and room for the threads but not for the drawing.
            QFile statm(QStringLiteral("/proc/self/statm"));
            QVERIFY(statm.open(QIODevice::ReadOnly));
            const rlim_t taken = rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(::sysconf(_SC_PAGESIZE));
            // Each thread's stack is the stack limit, or 32 MiB where there is none, as glibc makes it.
            rlimit stack{};
            QCOMPARE(::getrlimit(RLIMIT_STACK, &stack), 0);
            const rlim_t stackSize = stack.rlim_cur == RLIM_INFINITY ? rlim_t(32) << 20 : stack.rlim_cur;
            rlimit limited = before;
            limited.rlim_cur = taken + rlim_t(drawingRoom / 2) + rlim_t(defaultMapThreads()) * (stackSize + 4096);
            QCOMPARE(::setrlimit(RLIMIT_AS, &limited), 0);
            MessageAnswers answers;
            QTest::mouseClick(w.m_computeButton, Qt::LeftButton);
            QCOMPARE(::setrlimit(RLIMIT_AS, &before), 0);
            QCOMPARE(answers.messages, QStringList{"La mappa non è stata calcolata.\n\nNon c'è abbastanza memoria per i suoi 66 incontri."});
        }
        QCOMPARE(w.map(), shown);
        QVERIFY(!w.computing());
        open.close();
    }

    // Memory that runs out on a computation's threads stops it with a message box; the rows
    // computed stay shown, and the next map is computed once there is memory again.
    void memoryRunsOutDuringTheComputation()
    {
        OpenWindow open;
        open.open();
        MapWindow& w = *open.window;
        MapEntries e = roundGrid();
        e.x.steps = "37"; // rows of a size nothing else here asks for
        w.m_form->setEntries(e);
        failingSize = 37 * sizeof(Encounter);
        {
            MessageAnswers answers;
            QTest::mouseClick(w.m_computeButton, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(open.done->count(), 2, smallMapTimeout);
            failingSize = 0;
            QTRY_COMPARE(answers.messages,
                         QStringList{"Il calcolo della mappa si è fermato: non c'è abbastanza memoria.\n\n"
                                     "La parte già calcolata resta nella finestra."});
        }
        QVERIFY(w.map() != nullptr);
        QCOMPARE(w.map()->columns(), 37);
        QVERIFY(!w.map()->complete());
        QVERIFY(!w.computing());
        QVERIFY(w.m_computeButton->isEnabled());

        QTest::mouseClick(w.m_computeButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(open.done->count(), 3, smallMapTimeout);
        QVERIFY(w.map()->complete());
        open.close();
    }
};

QTEST_MAIN(TestMapWindowFailures)
#include "test_map_window_failures.moc"
