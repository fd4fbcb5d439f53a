/*
 * Fills, empties and shows the array-layout window on behalf of the customer page. Refilling runs
 * both ways: the window is filled from the open customer's layout, and the group totals it then
 * shows are copied back into that layout.
 */
#include "customers/array_window_link.h"

#include "catalogue/array_window.h"
#include "catalogue/array_window_display.h"
#include "customers/customer_page.h"
#include "program.h"
#include "services/main_frame.h"

namespace customers {

void refillArrayWindow(Program& program, CustomerPage& page)
{
    catalogue::FrmArraySet& window = program.windows.FrmArraySet.get();
    window.SSTab1.setTab(0);
    catalogue::ArraySetDisplay(program);
    ArrayLayout& layout = program.customers.CurArray;
    page.LblModulePmMax.setCaption(layout.PmMaxText);
    // The totals are read from captions, so this must follow ArraySetDisplay; earlier, the
    // captions would still belong to the previous contents.
    for (int g = 0; g < BlockCount; ++g)
        layout.StringTotalPm[std::size_t(g)] = window.LblStringTotalPm[g].Caption();
}

void clearArrayWindow(Program& program, bool noCustomer)
{
    catalogue::FrmArraySet& window = program.windows.FrmArraySet.get();
    for (int row = 0; row < RowCount; ++row)
        window.emptyRow(row);
    // Index -1 leaves a combo box with nothing chosen.
    for (int g = 0; g < BlockCount; ++g)
        for (auto* combos : {&window.CmbMaker, &window.CmbNoSel, &window.CmbPowConMaker, &window.CmbPowConSerial})
            (*combos)[g].setListIndex(-1);
    // With a customer present, the free text and coefficients stay as they are.
    if (!noCustomer)
        return;
    window.TxtExData.setText(QString());
    for (int g = 0; g < BlockCount; ++g)
        window.setCoefficientLabels(g, {});
}

void showArrayWindow(Program& program, services::MainFrame& main)
{
    catalogue::FrmArraySet& window = program.windows.FrmArraySet.get();
    window.recomputeTotals();
    window.Show(&main);
    main.Hide();
}

} // namespace customers
