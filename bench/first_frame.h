// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// FirstFrame: tells the start-up benchmark when a window's first frame is painted.

#include <QObject>

class QWidget;

namespace zavrelo::bench {

// Watches a top-level widget; once its first frame (the widget and its children) is painted, writes
// "painted" and the peak resident memory so far in kilobytes to standard output for bench_startup,
// and ends the event loop.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_seen = false;
};

} // namespace zavrelo::bench
