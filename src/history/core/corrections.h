#pragma once
// Corrected variants of a history's measurements.
// View 1: irradiance normalised to 1000 W/m2, Pm to 25 C.
// View 2: standard test conditions, IEC 60891 procedure 1.
#include "history/core/meas_set.h"

#include <optional>
#include <vector>

namespace customers {
struct ArrayLayout;
}

namespace history {

// MeasDataCorrect:
// - Irradiance <= 0 sets IrrTempMissing like a missing one;
//   values are still computed.
// - View 2's Voc: standardVoc, else the translated Voc.
// - On overflow a measurement keeps its values as read; its
//   element number is returned (ascending).
// Also resets the readiness flags, sets every element 0
// (30 "--" fields), shows the measured variant.
std::vector<int> MeasDataCorrect(MeasSet& set, const customers::ArrayLayout& layout);

// Zero-current voltage of a curve. m = first point of greatest
// voltage; only points 0..m count. Interpolates the first pair
// p, p+1 <= m with I(p) > 0 >= I(p+1); else, if I(m) > 0,
// extrapolates through m and the last q < m with I(q) > I(m).
// nullopt below two points or when neither applies.
std::optional<double> standardVoc(const std::vector<double>& voltage, const std::vector<double>& current);

// Element 0's "--" fields after a load or an empty total.
inline constexpr int CombinedDashFields[] = {0, 1, 2, 3, 5, 6, 8, 10, 12, 14, 15, 16, 17, 20, 21,
                                             22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 36, 37, 39, 43, 48};

} // namespace history
