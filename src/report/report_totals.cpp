/*
 * Accumulates measurements into totals, adding Pm and Isc and averaging Voc, then formats such
 * totals as captions.
 */
#include "report/report_totals.h"

#include "history/meas_list_row.h"
#include "platform/numbers/number_text.h"

namespace report {

namespace {

namespace num = platform::numbers;
using R = instrument::MeasRecord;

double rounded(const QString& text, int decimals) { return num::val(num::fixed(num::val(text), decimals)); }

} // namespace

void TotalSums::add(const history::FieldTexts& f)
{
    // Each term is rounded before it is added: two Pmax values of 100.4 total 200, not 201.
    ++count_;
    pm_ += rounded(f[R::Pmax], 0);
    voc_ += rounded(f[R::Voc], 0);
    isc_ += rounded(f[R::Isc], 1);
}

ReportTotals TotalSums::totals() const
{
    // With nothing added the texts stay empty, which also avoids dividing by zero.
    if (count_ == 0)
        return {};
    return {num::general(pm_), num::general(voc_ / count_), num::general(isc_)};
}

TotalCaptions totalCaptions(const ReportTotals& totals, const QString& version, const QString& combinedModelCode)
{
    const double v = num::val(version);
    return {num::fixed(num::val(totals.Pm), 0), num::fixed(num::val(totals.Voc), history::voltageDecimals(v)),
        num::fixed(num::val(totals.Isc), history::currentDecimals(v, history::isModel6or7(combinedModelCode)))};
}

} // namespace report
