#pragma once
// Element 0 of the variants: the selection combined.
// Per point V averaged, I added; Pm, Isc summed, Voc averaged.
#include "history/core/meas_set.h"

#include <QString>
#include <array>

namespace history {

// DataViewTotalCalc's combining; nothing while TotalCalcHold.
// Writes element 0 of MeasData (variant `shown`) and of
// MeasDataTab1 (normalised) only.
// - Ticked rows without a measurement add nothing.
// - AirTemp: mean over models measuring it. CellTemp and
//   Irradiance: over readings taken, else "-----".
// - No irradiance: efficiency "Err", as for 0.
// - Curve: combinedPointCount() points over those with one.
// - Mean voltages: one decimal if the first held
//   measurement is version 8+.
// - Overflow raises run-time error 6; earlier results stay.
void combineSelected(MeasSet& set);

// Isc and Ipm text everywhere: "0.000", or "0.0" above 99
// (126.1 -> "126.1", 99 -> "99.000").
QString combinedCurrentText(double value);

// Smallest point count of selected curves (120 below
// version 99); 120 without any.
int combinedPointCount(const MeasSet& set);

// Combined Pmax, Voc, Isc; "--" if none selected.
std::array<QString, 3> combinedTotals(const MeasSet& set);

} // namespace history
