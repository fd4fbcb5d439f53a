/*
 * Fills a layout's group coefficients and totals from the module catalogue without the window.
 * Each group is cleared and matched by name in turn, its found rows are gathered in one shared
 * array, and the totals are worked out once all groups are done.
 */
#include "catalogue/core/array_group_values.h"

#include "catalogue/core/array_layout_logic.h"

namespace catalogue {

namespace {

// True when the window would choose a row.
bool refillGroup(customers::ArrayLayout& layout, const ModuleTable& modules, int g,
                 std::array<CountedRow, customers::RowCount>& counted)
{
    clearGroupCoefficients(layout, g);
    const int maker = findIgnoringCase(modules.makerNames(), layout.Maker[std::size_t(g)]);
    // An unknown maker leaves the group with cleared coefficients and no counted rows.
    if (maker < 0)
        return false;
    const QStringList models = modules.modelNames(maker);
    bool anyChosen = false;
    for (int r = 0; r < customers::RowsPerBlock; ++r) {
        const auto i = std::size_t(customers::RowsPerBlock * g + r);
        const customers::ModuleRow& row = layout.Row[i];
        const int model = findIgnoringCase(models, row.Model);
        if (model < 0)
            continue;
        anyChosen = true;
        // Only the first row sets the coefficients: if just the second row matches, they stay
        // empty.
        if (r == 0)
            setGroupCoefficients(layout, g, modules.model(maker, model));
        // A refused count reverts to the last, which a refill emptied.
        const QString parallel = parallelCountAccepted(row.Parallel) ? row.Parallel : QString();
        counted[i] = {row.Pm, row.Series, parallel};
    }
    return anyChosen;
}

} // namespace

void refillGroupValues(customers::ArrayLayout& layout, const ModuleTable& modules)
{
    std::array<CountedRow, customers::RowCount> counted;
    bool anyChosen = false;
    // The call stands left of `||` so that it runs for every group; the other way round, groups
    // after the first match would be skipped.
    for (int g = 0; g < customers::BlockCount; ++g)
        anyChosen = refillGroup(layout, modules, g, counted) || anyChosen;
    // The window totals only once a row is chosen.
    const LayoutTotals totals = layoutTotals(counted);
    for (int g = 0; g < customers::BlockCount; ++g) {
        const auto slot = std::size_t(g);
        layout.StringTotalPm[slot] = anyChosen ? totalText(totals.groups[slot]) : QString();
    }
}

} // namespace catalogue
