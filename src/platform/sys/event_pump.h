#pragma once
// Events from synchronous work: any handler may run.
#include <cstdint>

namespace platform::sys {

// Only what is waiting now; never waits.
void pumpEvents();

// On the monotonic clock; <= 0 returns at once.
void waitPumpingEvents(std::int64_t milliseconds);

} // namespace platform::sys
