#pragma once
// Letting the program's events run from inside synchronous work: any handler of the program may
// run during these calls, so callers must expect it.
#include <cstdint>

namespace platform::sys {

// Handles the events that are waiting now (input, paints, timers, queued calls) and returns.
void pumpEvents();

// Handles events as they come until `milliseconds` have passed on the monotonic clock. Zero or
// less returns at once without handling any event.
void waitPumpingEvents(std::int64_t milliseconds);

} // namespace platform::sys
