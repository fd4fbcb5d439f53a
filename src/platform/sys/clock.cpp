/*
 * Gives the clock's present reading as a just-started timer's distance from its reference; only
 * differences mean anything.
 */
#include "platform/sys/clock.h"

#include <QElapsedTimer>

namespace platform::sys {

std::int64_t monotonicMilliseconds()
{
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

} // namespace platform::sys
