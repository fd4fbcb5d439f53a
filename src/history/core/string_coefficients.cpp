/*
 * Finds which string a measurement belongs to and scales that block's coefficients by its module
 * counts. The block comes from the measurement code, the counts from the block's first named
 * module row, or from the previous measurement when no row is named, so a load must pass its
 * measurements in order with one StringCounts. `flagged` governs only what is noted in the set;
 * the result and the carried counts are the same without it.
 */
#include "history/core/string_coefficients.h"

#include "customers/core/array_counts.h"
#include "customers/core/customer_model.h"
#include "platform/numbers/number_text.h"

#include <cmath>

namespace history {

namespace {
namespace num = platform::numbers;
using customers::ArrayLayout;

void noteUnreadValue(const customers::ModuleRow& row, int block, MeasSet& set)
{
    using Column = UnreadArrayValue::Column;
    // Stops at the first unreadable text, in the order series, parallel, Pm.
    for (const auto& [column, text] : {std::pair{Column::Series, &row.Series}, std::pair{Column::Parallel, &row.Parallel},
                                       std::pair{Column::Pm, &row.Pm}})
        if (!customers::readsAsNumber(*text)) {
            set.ArrayValueUnread = UnreadArrayValue{block, column, *text};
            return;
        }
}

} // namespace

StringData stringOf(const MeasRecord& record, const ArrayLayout& layout, StringCounts& counts, bool flagged,
                    MeasSet& set)
{
    StringData string;
    // Characters 5 and 6 of the code, counted from 0: "03" gives block 2, "10" block 9. An invalid
    // string returns before the counts are touched.
    const double s = num::val(QStringView(record[MeasRecord::Code]).mid(5, 2));
    const double rounded = std::nearbyint(s - 1); // halves to even
    // 0 < s < 0.5 would give block -1: not a string.
    if (!(s > 0 && s <= 10) || rounded < 0)
        return string;
    const int b = int(rounded);
    string.valid = true;
    string.alpha = num::val(layout.Alpha[b]);
    string.beta = num::val(layout.Beta[b]);
    string.rs = num::val(layout.Rs[b]);
    string.k = num::val(layout.K[b]);
    string.pnom = num::val(layout.StringTotalPm[b]);
    // Percent to fraction: "-0.4" becomes -0.004.
    string.gamma = num::val(layout.PmTempCoef[b]) / 100;
    string.gammaMissing = layout.PmTempCoef[b].isEmpty();
    if (flagged && (layout.Alpha[b].isEmpty() || layout.Beta[b].isEmpty() || layout.Rs[b].isEmpty() ||
                    layout.K[b].isEmpty()))
        set.StcCoefMissing = true;

    const customers::ModuleRow* first = nullptr;
    int models = 0;
    for (int r = customers::RowsPerBlock * b; r < customers::RowsPerBlock * (b + 1); ++r) {
        const customers::ModuleRow& row = layout.Row[r];
        if (row.Model.isEmpty())
            continue;
        // Only the first unreadable value is kept, until the set's entry is cleared.
        if (flagged && !set.ArrayValueUnread)
            noteUnreadValue(row, b, set);
        if (!first) {
            first = &row;
            models = 1;
        } else if (row.Model != first->Model) {
            // Counts rows unlike the first, not distinct models: A, B, B gives 3. Only "more than
            // 1" matters below.
            ++models;
        }
    }
    if (first) {
        counts.series = std::nearbyint(num::val(first->Series));
        counts.parallel = std::nearbyint(num::val(first->Parallel));
    } else if (flagged) {
        set.ArrayMissing[MeasSet::ModelOrSeriesMissing] = true; // the counts stay as the previous measurement left them
    }
    if (models > 1 && flagged)
        set.ArrayMissing[MeasSet::ModelsMixed] = true;
    // Keeps the divisions below from dividing by zero; the 1 is also carried to the next
    // measurement.
    if (counts.parallel == 0)
        counts.parallel = 1;
    if (counts.series == 0 && flagged)
        set.ArrayMissing[MeasSet::ModelOrSeriesMissing] = true;

    // Np parallel strings act as one of Np times the current.
    string.alpha *= counts.parallel;
    string.beta *= counts.series;
    // With 10 in series and 2 parallel, Rs 0.5 becomes 2.5. pnom and gamma stay unscaled.
    string.rs = string.rs * counts.series / counts.parallel;
    string.k = string.k * counts.series / counts.parallel;
    return string;
}

} // namespace history
