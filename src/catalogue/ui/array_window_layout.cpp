// Positions in twips of each container.
#include "catalogue/ui/array_window.h"

#include "platform/numbers/number_text.h"
#include "platform/ui/colour.h"

namespace catalogue {

using namespace platform::ui;

namespace {

constexpr std::uint32_t ValueBack = rgb(255, 255, 255);

// The totals read a count as a number.
void countBox(TextBox& box, int left, int top, int width)
{
    // Count boxes are 315 high and value labels 285, so labels in the same row are placed 15 lower
    // to sit centred beside them.
    box.Move(left, top, width, 315);
    box.setHalfWidthNumbers(true);
}

Label& valueLabel(Label& label, int left, int top, int width)
{
    label.Move(left, top, width, 285);
    label.setBackColor(ValueBack);
    label.setAlignment(Alignment::Right);
    return label;
}

} // namespace

// The string frame has to be added first, because layOutRows() and layOutCoefficients() look it up
// as their container. It ends at 420 + 3480 = 3900, just above the power conditioner frame at
// 3960.
void FrmArraySet::layOutGroup(int g)
{
    Container& page = SSTab1.page(g);
    Frame& module = FraStringSel.add(g, page);
    module.Move(120, 420, 8610, 3480);

    Frame& maker = FraArrayModule.add(g, module);
    maker.Move(120, 210, 8370, 630);
    LblArrayMess.add(10 * g + 1, maker).Move(120, 285, 1740, 255);
    CmbMaker.add(g, maker).Move(1920, 225, 2820, 315);
    LblStringPm.add(g, maker).Move(4860, 285, 1740, 255);
    valueLabel(LblStringTotalPm.add(g, maker), 6660, 255, 1560);

    layOutRows(g);
    layOutCoefficients(g);
    layOutPowerConditioner(g);
}

void FrmArraySet::layOutRows(int g)
{
    Frame& rows = Frame1.add(g, FraStringSel[g]);
    rows.Move(120, 900, 5820, 2460);
    // Each left edge is the previous one plus its width and a gap: 120 + 1800 + 60 = 1980 for the
    // second column, and 3660 + 660 + 30 = 4350 for the fifth. Change a width and the columns
    // after it have to move.
    const int lefts[] = {120, 1980, 2820, 3660, 4350, 5040};
    const int widths[] = {1800, 780, 780, 660, 660, 660};
    // Headings take numbers 10 * g + 2 to 10 * g + 7, in the order in which LanguageInitial()
    // captions them.
    for (int column = 0; column < 6; ++column)
        LblArrayMess.add(10 * g + 2 + column, rows).Move(lefts[column], 240, widths[column], 255);
    for (int r = 0; r < customers::RowsPerBlock; ++r) {
        // Row controls are numbered through all groups, so dividing i by RowsPerBlock gives the
        // group back.
        const int i = customers::RowsPerBlock * g + r;
        // Tops run 540, 915, 1290 and so on; a box 315 high leaves 60 free before the next.
        const int top = 540 + r * 375;
        CmbModSel.add(i, rows).Move(lefts[0], top, widths[0], 315);
        countBox(TxtCnt.add(i, rows), lefts[1], top, widths[1]);
        countBox(TxtCntH.add(i, rows), lefts[2], top, widths[2]);
        valueLabel(LblPm.add(i, rows), lefts[3], top + 15, widths[3]);
        valueLabel(LblVoc.add(i, rows), lefts[4], top + 15, widths[4]);
        valueLabel(LblIsc.add(i, rows), lefts[5], top + 15, widths[5]);
    }
}

void FrmArraySet::layOutCoefficients(int g)
{
    Frame& box = FraCorrect.add(g, FraStringSel[g]);
    box.Move(6000, 900, 2490, 2460);
    // Titles and values are paired by position, so both lists have to keep the same order.
    ControlArray<Label>* titles[] = {&LblPmTempCorrectTitle, &LblAlphaTitle, &LblBetaTitle, &LblRsTitle, &LblKTitle};
    ControlArray<Label>* values[] = {&LblPmTemp, &LblAlpha, &LblBeta, &LblRs, &LblK};
    for (int k = 0; k < 5; ++k) {
        // The fifth title starts at 270 + 4 * 420 = 1950 and ends at 2340, inside the frame's
        // height of 2460.
        const int top = 270 + k * 420;
        Label& title = titles[k]->add(g, box);
        title.Move(90, top, 1560, 390);
        title.setWordWrap(true);
        valueLabel(values[k]->add(g, box), 1680, top + 30, 720);
    }
}

void FrmArraySet::layOutPowerConditioner(int g)
{
    Frame& box = FraArrayPowCon.add(g, SSTab1.page(g));
    box.Move(120, 3960, 8610, 1080);
    const int lefts[] = {120, 1440, 4560};
    const int widths[] = {1200, 3000, 3930};
    // The same column number picks the list, its place and its heading, so the three arrays and
    // the captions 10 * g + 8 to 10 * g + 10 have to agree.
    ControlArray<ComboBox>* lists[] = {&CmbNoSel, &CmbPowConMaker, &CmbPowConSerial};
    for (int column = 0; column < 3; ++column) {
        LblArrayMess.add(10 * g + 8 + column, box).Move(lefts[column], 330, widths[column], 255);
        lists[column]->add(g, box).Move(lefts[column], 630, widths[column], 315);
    }
    // Number n ends up at position n - 1: the list starts with 1 at position 0.
    for (int number = 1; number <= customers::BlockCount; ++number)
        CmbNoSel[g].AddItem(platform::numbers::general(number));
}

// Places what the groups share, below and beside the tabs. These controls exist once, so no group
// number enters their positions.
void FrmArraySet::layOutOutside()
{
    FraArrayExt.Move(120, 5370, 5790, 1560);
    TxtExData.Move(120, 270, 5550, 1170);
    LblArrayMess.add(TotalPmCaption, *this).Move(6090, 5460, 2880, 255);
    valueLabel(LblTotalPm, 6090, 5760, 2880);
    CmdBtn.add(Save, *this).Move(6090, 6420, 1380, 450);
    CmdBtn.add(Cancel, *this).Move(7590, 6420, 1380, 450);
    // The menu stays out of the menu bar and appears only as a popup, on a right click on the
    // tabs.
    MnuCopyPasteMenu.setVisible(false);
    // The Paste item has to exist before LanguageInitial() captions and disables it.
    MnuCopyPaste.Load(Paste);
}

} // namespace catalogue
