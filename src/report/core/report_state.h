#pragma once
// What the report keeps between its windows.
#include <cstdint>

namespace report {

// Measurements listed at most; a marked combined record is extra.
inline constexpr int ReportRowLimit = 20;

struct ReportState {
    std::int32_t ReportSelCount = 0; // combined record not counted
};

} // namespace report
