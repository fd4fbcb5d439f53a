#pragma once
// The totals a report shows for its marked measurements: Pm and Isc added, Voc averaged, each
// measurement's value first rounded as its row shows it.
#include "history/meas_set.h"

#include <QString>

namespace report {

// General-form texts; empty when nothing was added.
struct ReportTotals {
    QString Pm, Voc, Isc;
};

class TotalSums {
public:
    // Pm and Voc to whole numbers, Isc to one decimal, before they are summed. A text that is not
    // a number adds its leading number ("" adds 0).
    void add(const history::FieldTexts& fields);
    ReportTotals totals() const;

private:
    int count_ = 0;
    double pm_ = 0, voc_ = 0, isc_ = 0;
};

// The totals in the patterns of the list's first measurement's version (`version`): below 8
// "0", "0", "0.00", from 8 on "0", "0.0", "0.000"; the Isc total "0.0" when `combinedModelCode`
// is of the models that give currents to one decimal. Empty totals show zero.
struct TotalCaptions {
    QString pm, voc, isc;
};
TotalCaptions totalCaptions(const ReportTotals& totals, const QString& version, const QString& combinedModelCode);

} // namespace report
