#include "report/core/report_totals.h"

#include "history/core/combined_totals.h"
#include "history/core/meas_list_row.h"
#include "platform/numbers/number_text.h"

namespace report {

namespace num = platform::numbers;

TotalCaptions totalCaptions(const ReportTotals& totals, const QString& version)
{
    return {num::fixed(num::val(totals.Pm), 0),
            num::fixed(num::val(totals.Voc), history::voltageDecimals(num::val(version))),
            history::combinedCurrentText(num::val(totals.Isc))};
}

} // namespace report
