#pragma once
// The millisecond clock for waits and time-outs: it only moves forward, is not moved by changes
// of the system time, and is 64 bits wide, so it does not wrap in any run of the program.
#include <cstdint>

namespace platform::sys {

std::int64_t monotonicMilliseconds();

} // namespace platform::sys
