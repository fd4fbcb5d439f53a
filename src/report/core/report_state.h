#pragma once
// What the report keeps between its windows.
#include <cstdint>

namespace report {

// A marked combined record comes on top.
inline constexpr int ReportRowLimit = 20;

struct ReportState {
    std::int32_t ReportSelCount = 0; // combined record not counted
};

} // namespace report
