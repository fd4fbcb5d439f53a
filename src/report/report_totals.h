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

// The totals in the patterns of the list's first measurement's version (`version`): below 8
// "0", "0", "0.00", from 8 on "0", "0.0", "0.000"; the Isc total "0.0" when
// `oneDecimalCurrents`, as a sum is no more precise than its coarsest term. Totals that are no
// number show zero.
struct TotalCaptions {
    QString pm, voc, isc;
};
TotalCaptions totalCaptions(const ReportTotals& totals, const QString& version, bool oneDecimalCurrents);

} // namespace report
