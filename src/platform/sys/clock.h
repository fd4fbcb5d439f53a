#pragma once
// Monotonic 64-bit milliseconds for waits.
#include <cstdint>

namespace platform::sys {

std::int64_t monotonicMilliseconds();

} // namespace platform::sys
