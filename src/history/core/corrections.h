#pragma once
// The corrected variants of a construction history: from each measurement's record as
// read, view 1 (irradiance normalised to 1000 W/m2, Pm brought to 25 C) and view 2 (standard test
// conditions, IEC 60891 procedure 1), the readiness flags, and element 0 of every variant.
#include "history/core/meas_set.h"

#include <optional>
#include <vector>

namespace customers {
struct ArrayLayout;
}

namespace history {

// MeasDataCorrect:
// - Rs and K of a string are the module's scaled by series / parallel, alpha by parallel and
//   beta by series: a block of parallel strings is one string of that many times the current.
// - An irradiance whose leading number is 0 or below sets IrrTempMissing, as a missing one does
//   (the values are still computed).
// - View 2's Voc is where the standard-condition curve reaches zero current (standardVoc below);
//   the translated Voc only when the curve cannot tell.
// - A measurement whose correction overflows (a non-finite result) keeps its values as read in
//   views 1 and 2; its element number is returned, in ascending order, and the others are
//   corrected.
// Fills `normalised` and `standard` of every measurement, clears and sets the readiness flags,
// prepares element 0 of every variant (the 30 fields "--") and shows the measured variant.
std::vector<int> MeasDataCorrect(MeasSet& set, const customers::ArrayLayout& layout);

// The voltage where a curve (points 0 to n - 1) reaches zero current: m is the first point of the
// greatest voltage, and only points 0 to m count. The first pair p, p + 1 (p + 1 <= m) with
// I(p) > 0 and I(p + 1) <= 0 is interpolated linearly; without one and with I(m) > 0, the line
// through m and the last point q < m whose current is above I(m) is extrapolated. Nothing for
// fewer than two points or when neither applies (the caller then translates Voc itself).
std::optional<double> standardVoc(const std::vector<double>& voltage, const std::vector<double>& current);

// The 30 fields that element 0 holds as "--" after a load and after a total of no measurement.
inline constexpr int CombinedDashFields[] = {0, 1, 2, 3, 5, 6, 8, 10, 12, 14, 15, 16, 17, 20, 21,
                                             22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 36, 37, 39, 43, 48};

} // namespace history
