#pragma once
// Totals: Pm and Isc summed, Voc averaged.
#include <QString>

namespace report {

// As the combined record stores them.
struct ReportTotals {
    QString Pm, Voc, Isc;
};

// Patterns of the first measurement: Pm "0"; Voc "0" below
// version 8, else "0.0"; Isc "0.00"/"0.000" likewise, "0.0" for
// models 6 and 7. Non-numbers show zero.
struct TotalCaptions {
    QString pm, voc, isc;
};
TotalCaptions totalCaptions(const ReportTotals& totals, const QString& version, const QString& modelCode);

} // namespace report
