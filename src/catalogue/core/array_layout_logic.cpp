/*
 * Adds up module power, checks typed counts, matches names and copies coefficients, keeping no
 * state of its own. Texts go in as typed, and an empty optional stands for a value that is not
 * known.
 */
#include "catalogue/core/array_layout_logic.h"

#include "customers/core/array_counts.h"
#include "platform/numbers/number_text.h"

namespace catalogue {

using platform::numbers::val;

LayoutTotals layoutTotals(const std::array<CountedRow, customers::RowCount>& rows)
{
    LayoutTotals totals;
    totals.total = 0;
    totals.groups.fill(0);
    for (int i = 0; i < customers::RowCount; ++i) {
        const CountedRow& row = rows[std::size_t(i)];
        std::optional<double>& group = totals.groups[std::size_t(i / customers::RowsPerBlock)];
        // One unreadable row makes its group and the layout total unknown for good, since later
        // rows add only to a value still present. Other groups carry on.
        if (!customers::rowReadsAsNumbers(row.Pm, row.Series, row.Parallel)) {
            group.reset();
            totals.total.reset();
            continue;
        }
        const double modules = val(row.Pm) * val(row.Series);
        const double parallel = val(row.Parallel);
        if (totals.total)
            *totals.total += modules * (parallel == 0 ? 1 : parallel);
        // With Pm 200, series 10 and parallel 2.5, the layout total gains 5000 but the group gains
        // 4000, as 2.5 rounds to 2.
        const std::optional<std::int32_t> strings =
            parallel == 0 ? 1 : platform::numbers::tryRoundToInt32(parallel);
        // A count too large for 32 bits loses the group's sum only; the layout total keeps it.
        if (!strings)
            group.reset();
        else if (group)
            *group += modules * *strings;
    }
    return totals;
}

QString totalText(std::optional<double> total) { return total ? platform::numbers::general(*total) : QString(); }

bool parallelCountAccepted(QStringView text)
{
    return platform::numbers::tryRoundToInt32(val(text)).has_value();
}

bool typedCountTaken(QStringView typed, QStringView stored)
{
    return typed == stored || customers::readsAsNumber(typed);
}

std::optional<int> groupNumberPosition(QStringView text)
{
    const std::optional<std::int32_t> number = platform::numbers::parseInt32(text);
    // Comparing with `val` turns away fractions such as 2.5, which no whole number equals.
    if (!number || double(*number) != val(text) || *number < 1 || *number > customers::BlockCount)
        return std::nullopt;
    return *number - 1;
}

int findIgnoringCase(const QStringList& entries, const QString& name)
{
    if (name.isEmpty())
        return -1;
    // Both sides are raised to upper case, and the first match wins among names differing only in
    // case.
    const QString wanted = name.toUpper();
    for (int index = 0; index < entries.size(); ++index)
        if (entries[index].toUpper() == wanted)
            return index;
    return -1;
}

int existingPositionOrNone(int position, int listCount) { return position >= 0 && position < listCount ? position : -1; }

void setGroupCoefficients(customers::ArrayLayout& layout, int group, const ModuleModel& model)
{
    // The cell counts travel with the coefficients, so clearing a group empties them as well.
    const auto g = std::size_t(group);
    layout.PmTempCoef[g] = model.PmTempCoef;
    layout.Alpha[g] = model.Alpha;
    layout.Beta[g] = model.Beta;
    layout.Rs[g] = model.Rs;
    layout.K[g] = model.K;
    layout.CellsV[g] = model.CellsV;
    layout.CellsH[g] = model.CellsH;
}

// Copies a default model, whose texts are empty.
void clearGroupCoefficients(customers::ArrayLayout& layout, int group) { setGroupCoefficients(layout, group, {}); }

} // namespace catalogue
