#pragma once
// The totals a report shows for its marked measurements: those of the combined record (Pm and Isc
// added, Voc averaged), the same texts the data view's totals row and the history's totals file
// hold, shown in the printed report's own patterns.
#include <QString>

namespace report {

// The combined record's texts as it holds them.
struct ReportTotals {
    QString Pm, Voc, Isc;
};

// The patterns of the history's first measurement (its `version` and `modelCode`), as its row
// shows them: Pm "0"; Voc "0" below version 8, "0.0" from 8 on; Isc "0.00" and "0.000" likewise,
// "0.0" for models 6 and 7. Totals that are no number show zero.
struct TotalCaptions {
    QString pm, voc, isc;
};
TotalCaptions totalCaptions(const ReportTotals& totals, const QString& version, const QString& modelCode);

} // namespace report
