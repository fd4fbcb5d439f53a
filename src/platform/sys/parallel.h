#pragma once
// Independent work items spread over the cores.
#include <functional>

namespace platform::sys {

// Each body(i) may touch only its own data. The first
// exception is rethrown once all have stopped.
void parallelFor(int count, const std::function<void(int)>& body);

} // namespace platform::sys
