/*
 * Copies a customer's array layout into label captions, and empties those captions again. Both
 * directions walk the string groups and, inside each group, its module rows. Showing names each
 * label in turn because every one takes its own field, while clearing loops over two lists of
 * label arrays. The labels belong to the caller; only references to them are held.
 */
#include "customers/array_layout_labels.h"

#include "platform/numbers/number_text.h"

#include <array>

namespace customers {

namespace {

using Labels = ArrayLayoutLabels::Labels;

// The label arrays with one label per string group. A column added to showArrayLayout must be
// added here too, or clearing leaves its old captions standing. The members are references, so the
// labels can be changed although the struct is const.
std::array<Labels*, 10> groupLabels(const ArrayLayoutLabels& l)
{
    return {&l.maker, &l.pcGroup, &l.pcMaker, &l.pcModel, &l.stringTotalPm, &l.pmTempCoef, &l.alpha, &l.beta, &l.rs, &l.k};
}

// The same kind of list for the arrays with one label per module row, which are indexed across all
// groups.
std::array<Labels*, 6> rowLabels(const ArrayLayoutLabels& l)
{
    return {&l.model, &l.series, &l.parallel, &l.pm, &l.voc, &l.isc};
}

} // namespace

void showArrayLayout(const ArrayLayout& layout, const ArrayLayoutLabels& labels,
                     const std::function<void(int group)>& beforeGroup)
{
    labels.pmMax.setCaption(layout.PmMaxText);
    labels.otherEquipment.setCaption(layout.ExDataText);
    for (int g = 0; g < BlockCount; ++g) {
        // An empty std::function throws when called, and empty is the default argument.
        if (beforeGroup)
            beforeGroup(g);
        const auto group = std::size_t(g);
        labels.maker[g].setCaption(layout.Maker[group]);
        // Rows are numbered through all groups: with five rows to a group, group 2 covers rows 10
        // to 14.
        for (int r = RowsPerBlock * g; r < RowsPerBlock * (g + 1); ++r) {
            const ModuleRow& row = layout.Row[std::size_t(r)];
            labels.model[r].setCaption(row.Model);
            labels.series[r].setCaption(row.Series);
            labels.parallel[r].setCaption(row.Parallel);
            labels.pm[r].setCaption(row.Pm);
            labels.voc[r].setCaption(row.Voc);
            labels.isc[r].setCaption(row.Isc);
        }
        const BlockTail& tail = layout.Tail[group];
        labels.pcGroup[g].setCaption(tail.Group);
        labels.pcMaker[g].setCaption(tail.PcMaker);
        labels.pcModel[g].setCaption(tail.PcModel);
        const QString& total = layout.StringTotalPm[group];
        // The text is tested by its numeric value, so "0.00" shows empty as well; any other total
        // keeps its stored spelling.
        labels.stringTotalPm[g].setCaption(platform::numbers::val(total) != 0 ? total : QString());
        labels.pmTempCoef[g].setCaption(layout.PmTempCoef[group]);
        labels.alpha[g].setCaption(layout.Alpha[group]);
        labels.beta[g].setCaption(layout.Beta[group]);
        labels.rs[g].setCaption(layout.Rs[group]);
        labels.k[g].setCaption(layout.K[group]);
    }
}

void clearArrayLayout(const ArrayLayoutLabels& labels)
{
    labels.pmMax.setCaption(QString());
    for (int g = 0; g < BlockCount; ++g) {
        for (Labels* column : groupLabels(labels))
            (*column)[g].setCaption(QString());
        for (int r = RowsPerBlock * g; r < RowsPerBlock * (g + 1); ++r)
            for (Labels* column : rowLabels(labels))
                (*column)[r].setCaption(QString());
    }
}

} // namespace customers
