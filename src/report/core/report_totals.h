#pragma once
// The totals a report shows for its marked measurements: those of the combined record (Pm and Isc
// added, Voc averaged), the same texts the data view's totals row and the history's totals file
// hold, shown in the report's own patterns.
#include <QString>

namespace report {

// The combined record's texts as it holds them.
struct ReportTotals {
    QString Pm, Voc, Isc;
};

// Pm "0" and Voc in the pattern of the list's first measurement's version (`version`): below 8
// "0", from 8 on "0.0"; Isc by the combined record's own rule (combinedCurrentText), so it reads
// as in the data view and on the customer page. Totals that are no number show zero.
struct TotalCaptions {
    QString pm, voc, isc;
};
TotalCaptions totalCaptions(const ReportTotals& totals, const QString& version);

} // namespace report
