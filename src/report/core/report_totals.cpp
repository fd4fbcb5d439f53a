/*
 * Reads the stored totals as numbers and writes them again with decimals chosen by version and
 * model code, using the same history rules as the report rows.
 */
#include "report/core/report_totals.h"

#include "history/core/meas_list_row.h"
#include "platform/numbers/number_text.h"

namespace report {

namespace num = platform::numbers;

TotalCaptions totalCaptions(const ReportTotals& totals, const QString& version, const QString& modelCode)
{
    const double v = num::val(version);
    return {num::fixed(num::val(totals.Pm), 0), num::fixed(num::val(totals.Voc), history::voltageDecimals(v)),
            num::fixed(num::val(totals.Isc), history::currentDecimals(v, history::isModel6or7(modelCode)))};
}

} // namespace report
