#pragma once
// Work that splits into independent pieces, spread over the machine's cores.
#include <functional>

namespace platform::sys {

// Runs body(i) for every i from 0 to count - 1 and returns when all have run. Each body touches
// only its own data. The first exception a body throws is thrown here once all have stopped.
void parallelFor(int count, const std::function<void(int)>& body);

} // namespace platform::sys
