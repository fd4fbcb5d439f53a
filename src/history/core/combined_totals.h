#pragma once
// The combined record of the selected measurements: one curve (voltages
// averaged, currents added, power recomputed point by point) and the totals (Pm and Isc added,
// Voc averaged, fill factor and efficiency recomputed), held as element 0 of the variants.
#include "history/core/meas_set.h"

#include <QString>
#include <array>

namespace history {

// The combining part of DataViewTotalCalc: nothing while TotalCalcHold; otherwise element 0 of MeasData
// (`shownCombined`, from the variant `shown`: Measured = the records as read) and then element 0
// of MeasDataTab1 (`combined[Normalised]`, from the normalised views), both from the measurements
// marked 1 in MeasSel. Element 0 of the other variants is never written.
// - Only selected measurements that hold one (holdsMeasurement) are combined and counted: a
//   ticked row of an unreadable file stays ticked but adds nothing.
// - AirTemp is the sum divided by the number of measurements added to it, so a measurement
//   without an air temperature does not lower the mean. CellTemp and Irradiance are averaged the
//   same way over the measurements whose sensor took them (a number, the sensor not marked "2");
//   "-----", the instrument's text for a reading not taken, when none did. The efficiency of an
//   irradiance not taken is "Err", as for one of 0.
// - Isc and Ipm are written by combinedCurrentText.
// - The curve has N = combinedPointCount() points, from the selection itself: voltages averaged
//   and currents added over the measurements with a curve. Its vectors hold exactly N points,
//   none when no selected measurement has a curve.
// - The mean voltages take one decimal when the first measurement of the list that holds one
//   is of version 8 or more.
// A sum or quotient that overflows raises run-time error 6 (the caller's error box); what was
// combined before stays.
void combineSelected(MeasSet& set);

// The text of a combined current (Isc, Ipm), the one rule for every place that shows it: "0.000",
// then "0.0" when the value of that text exceeds 99 (126.1 -> "126.1", 99 -> "99.000").
QString combinedCurrentText(double value);

// The number of curve points combined: the smallest point count among the selected
// measurements with a curve (120 for each below version 99); 120 when none has one.
int combinedPointCount(const MeasSet& set);

// F15 Pmax, F16 Voc and F17 Isc of MeasData's combined record, "--" when nothing is selected.
std::array<QString, 3> combinedTotals(const MeasSet& set);

} // namespace history
