/*
 * Lets Qt deliver events on the caller's thread while synchronous work is under way, in one pass
 * or for a set time.
 */
#include "platform/sys/event_pump.h"

#include "platform/sys/clock.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

namespace platform::sys {

void pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitPumpingEvents(std::int64_t milliseconds)
{
    if (milliseconds <= 0)
        return;
    // Without an application object there are no events to deliver.
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    // Fixed once, so time spent in handlers counts: of a 50 ms wait, an event handled by 20 ms
    // leaves 30 for the next round.
    const std::int64_t deadline = monotonicMilliseconds() + milliseconds;
    // Sleep, not spin; the timer ends the wait.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (std::int64_t left = milliseconds; left > 0; left = deadline - monotonicMilliseconds()) {
        // QTimer takes an int, so a longer wait is cut to INT_MAX and the loop starts the timer
        // again.
        wake.start(int(std::min<std::int64_t>(left, INT_MAX)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace platform::sys
