#pragma once
// What the report keeps between its windows: how many measurements the open preview shows.
#include <cstdint>

namespace report {

// A report lists at most this many measurements; a marked combined record is listed besides them.
inline constexpr int ReportRowLimit = 20;

struct ReportState {
    std::int32_t ReportSelCount = 0; // marked measurements, the combined record not counted
};

} // namespace report
