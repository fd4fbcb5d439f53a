/*
 * Carries the stored layout in CurArray into the array-layout window, and also empties and shows
 * that window. Loading starts from an emptied window and then looks up each stored name in its
 * list; choosing it runs the window's own click handlers, which fill the model lists and fetch the
 * coefficients. The stored ratings and counts are written after that, over what the handlers put
 * there. Makers therefore have to be chosen before models, and models before the row values.
 */
#include "catalogue/ui/array_window_display.h"

#include "catalogue/ui/array_window.h"
#include "program.h"
#include "services/main_frame.h"

#include <QScopedValueRollback>

namespace catalogue {

namespace {

QStringList entriesOf(const platform::ui::ComboBox& list)
{
    QStringList entries;
    for (int index = 0; index < list.ListCount(); ++index)
        entries << list.List(index);
    return entries;
}

// False when absent or the handler refused it.
bool chooseByName(platform::ui::ComboBox& list, const QString& name)
{
    // A negative result means that the name is not in the list.
    const int found = findIgnoringCase(entriesOf(list), name);
    if (found >= 0)
        list.setListIndex(found);
    // The position is read back because a click handler can undo the choice, as refuseModel() does
    // by emptying the row.
    return found >= 0 && list.ListIndex() == found;
}

// Empties the group coefficients in the layout as well as their labels, so a group whose first
// model is not found keeps none from an earlier load.
void emptyWindow(FrmArraySet& window, customers::ArrayLayout& layout)
{
    window.LblTotalPm.setCaption(QString());
    window.TxtExData.setText(QString());
    for (int g = 0; g < customers::BlockCount; ++g) {
        window.CmbMaker[g].setListIndex(-1);
        window.LblStringTotalPm[g].setCaption(QString());
        window.setCoefficientLabels(g, {});
        window.CmbNoSel[g].setListIndex(-1);
        window.CmbPowConMaker[g].setListIndex(-1);
        window.CmbPowConSerial[g].setListIndex(-1);
        clearGroupCoefficients(layout, g);
    }
    for (int i = 0; i < customers::RowCount; ++i) {
        window.emptyRow(i);
        // Dropping the maker does not empty the model lists, since CmbMaker_Click() returns early
        // when nothing is chosen.
        window.CmbModSel[i].Clear();
    }
}

void fillRow(FrmArraySet& window, const customers::ModuleRow& stored, int i)
{
    // An empty or unknown model blanks the whole row, stored ratings and counts included.
    if (!chooseByName(window.CmbModSel[i], stored.Model)) {
        window.emptyRow(i);
        return;
    }
    // As stored, not as the catalogue now has it.
    window.LblVoc[i].setCaption(stored.Voc);
    window.LblIsc[i].setCaption(stored.Isc);
    window.TxtCntH[i].setText(stored.Parallel);
    window.LblPm[i].setCaption(stored.Pm);
    // Series comes last: its change recomputes the totals, and by then the row's stored Pm and
    // parallel count are in place.
    window.TxtCnt[i].setText(stored.Series);
}

void fillGroup(FrmArraySet& window, const customers::ArrayLayout& layout, int g)
{
    const auto slot = std::size_t(g);
    // Has to come before the rows, whose model lists are filled by this choice.
    chooseByName(window.CmbMaker[g], layout.Maker[slot]);
    for (int r = 0; r < customers::RowsPerBlock; ++r) {
        const int i = customers::RowsPerBlock * g + r;
        fillRow(window, layout.Row[std::size_t(i)], i);
    }
    const customers::BlockTail& tail = layout.Tail[slot];
    // Without a position the list keeps the empty choice that emptyWindow() gave it.
    if (const std::optional<int> position = groupNumberPosition(tail.Group))
        window.CmbNoSel[g].setListIndex(*position);
    chooseByName(window.CmbPowConMaker[g], tail.PcMaker);
    chooseByName(window.CmbPowConSerial[g], tail.PcModel);
}

} // namespace

void ArraySetDisplay(Program& program)
{
    FrmArraySet& window = program.windows.FrmArraySet.get();
    customers::ArrayLayout& layout = program.customers.CurArray;
    emptyWindow(window, layout);
    // Lets CmbModSel_Click() accept stored names that it would refuse as new choices. The old
    // value returns on leaving, also when a fault cuts the filling short.
    const QScopedValueRollback stored(window.showingStored, true);
    for (int g = 0; g < customers::BlockCount; ++g)
        fillGroup(window, layout, g);
    window.TxtExData.setText(layout.ExDataText);
    // The customer page gets the total as stored, not the one just recomputed.
    window.customerPage.setModulePmMax(program, layout.PmMaxText);
}

void refillArrayWindow(Program& program)
{
    FrmArraySet& window = program.windows.FrmArraySet.get();
    window.SSTab1.setTab(0);
    ArraySetDisplay(program);
    customers::ArrayLayout& layout = program.customers.CurArray;
    // cancel() later puts these texts back into the labels, so they have to match the totals
    // computed during this load.
    for (int g = 0; g < customers::BlockCount; ++g)
        layout.StringTotalPm[std::size_t(g)] = window.LblStringTotalPm[g].Caption();
}

// Touches only the window; CurArray keeps its contents.
void clearArrayWindow(Program& program, bool noCustomer)
{
    FrmArraySet& window = program.windows.FrmArraySet.get();
    for (int row = 0; row < customers::RowCount; ++row)
        window.emptyRow(row);
    for (int g = 0; g < customers::BlockCount; ++g)
        for (auto* combos : {&window.CmbMaker, &window.CmbNoSel, &window.CmbPowConMaker, &window.CmbPowConSerial})
            (*combos)[g].setListIndex(-1);
    if (!noCustomer)
        return;
    window.TxtExData.setText(QString());
    for (int g = 0; g < customers::BlockCount; ++g)
        window.setCoefficientLabels(g, {});
}

void showArrayWindow(Program& program, services::MainFrame& main)
{
    FrmArraySet& window = program.windows.FrmArraySet.get();
    // Totals are brought up to date from the rows before the window appears.
    window.recomputeTotals();
    window.Show(&main);
    main.Hide();
}

} // namespace catalogue
