// SPDX-License-Identifier: GPL-3.0-or-later

// The map window's first map of the run under a memory limit that leaves the computation room
// to draw: its threads must not take that room from Qt's painting, which starts threads of its
// own and would wait for them for ever (this test would then hang). A process of its own, so that
// no earlier computation has left malloc's arenas behind for the threads.

#include "map_window_fixture.h"

#include "map_form.h"
#include "map_job.h"
#include "map_view.h"
#include "memory_limit.h"
#include "memory_room.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

using namespace zavrelo;
using namespace zavrelo::test;

class TestMapWindowMemory : public QObject {
    Q_OBJECT

private slots:
    void firstMapUnderALimit()
    {
        if (addressSanitized)
            QSKIP("no memory limit can be set under AddressSanitizer");
        forgetSettings();
        // A million cells, not computed at start-up: the one computation is under the limit.
        MapWindowSettings saved;
        saved.entries = entries("zavrelo-1", axis(Parameter::SondaX, "0", "1000", "1024"),
                                axis(Parameter::SondaVelY, "0.2", "3", "1024"), "10");
        saved.computing = true;
        saveMapSettings(*openMapSettings(), saved);
        MapWindow w;
        QSignalSpy done(&w, &MapWindow::computationDone);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.map() == nullptr);

        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_AS, &before), 0);
        rlimit stack{};
        QCOMPARE(::getrlimit(RLIMIT_STACK, &stack), 0);
        const rlim_t stackSize = stack.rlim_cur == RLIM_INFINITY ? rlim_t(32) << 20 : stack.rlim_cur;
        QFile statm(QStringLiteral("/proc/self/statm"));
        QVERIFY(statm.open(QIODevice::ReadOnly));
        const rlim_t taken = rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(::sysconf(_SC_PAGESIZE));
        rlimit limited = before;
        limited.rlim_cur = taken + rlim_t(1024 * 1024 * sizeof(Encounter)) + rlim_t(defaultMapThreads()) * (stackSize + 4096)
            + rlim_t(drawingRoom) + (rlim_t(256) << 20);
        QCOMPARE(::setrlimit(RLIMIT_AS, &limited), 0);

        // A start refused for want of room would say so in a box: closed, the test then fails.
        QTimer boxes;
        connect(&boxes, &QTimer::timeout, &w, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        boxes.start(50);
        QTest::mouseClick(w.m_computeButton, Qt::LeftButton);
        const bool started = w.computing();
        QTRY_VERIFY_WITH_TIMEOUT(done.count() == 1 || !started, 60000);
        for (int i = 0; i < 5; ++i)
            w.m_mapView->repaint();
        const QImage drawn = w.grab().toImage();
        QCOMPARE(::setrlimit(RLIMIT_AS, &before), 0);
        QVERIFY(started);
        QVERIFY(w.map()->complete());
        QVERIFY(!drawn.isNull());
    }
};

QTEST_MAIN(TestMapWindowMemory)
#include "test_map_window_memory.moc"
