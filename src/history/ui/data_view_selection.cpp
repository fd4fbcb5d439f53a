// Ticking rows on the data-view list.
#include "history/ui/data_view_page.h"

#include "history/core/meas_list_colours.h"
#include "history/ui/data_view_page_grid.h"
#include "platform/grid/hover_focus.h"
#include "program.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace history {

using namespace platform::ui;

// Keeps three things in step: the marks in MeasSel and MeasShow, the row colours, and a fixed set
// of check boxes that stand beside whichever rows are in view. A click turns the box's position
// into an element, marks and paints it, then runs the totals. Code that sets boxes itself raises a
// flag first (DspAllBusy, ViewTabBusy or boxesQuiet_), and this handler then skips. Scrolling
// instead calls the handler on purpose, with the totals held.
void DataViewPage::ChkDspSel_Click(int index)
{
    MeasSet& set = program_.history;
    if (set.DspAllBusy || set.ViewTabBusy || boxesQuiet_)
        return;
    // Element n stands in grid row n + 1. With row 5 on top, box 2 is beside row 7 and so means
    // element 6.
    const int element = MfgMeasList.TopRow() + index - 1;
    // A box beside no row (list changed) marks nothing.
    if (element < 0 || element > set.MeasCount)
        return;
    const bool selected = ChkDspSel[index].Value() == CheckBox::Checked;
    markElement(element, selected);
    if (element != 0 && MfgMeasList.Rows() >= 2) {
        // Hiding would drop a scroll-bar drag.
        MfgMeasList.setRedraw(false);
        paintMark(element, selected);
        MfgMeasList.setRedraw(true);
    }
    DataViewTotalCalc();
}

void DataViewPage::CmdDspAll_Click()
{
    MeasSet& set = program_.history;
    MfgMeasList.setVisible(false);
    {
        const QScopedValueRollback<bool> busy(set.DspAllBusy, true);
        // One unmarked entry is enough to select everything; only when no 0 is left does the
        // button clear. Marks 1, 0, 1 become all 1, and a second press makes them all 0.
        const bool selectAll = std::find(set.MeasSel.begin(), set.MeasSel.end(), 0) != set.MeasSel.end();
        for (int box = 0; box < MeasListBoxes; ++box)
            if (!selectAll || ChkDspSel[box].Visible())
                ChkDspSel[box].setValue(selectAll ? CheckBox::Checked : CheckBox::Unchecked);
        for (int element = 0; element <= set.MeasCount; ++element) {
            markElement(element, selectAll);
            if (element >= 1)
                paintMark(element, selectAll);
        }
        // Runs once after all marks are set, not once per box.
        DataViewTotalCalc();
    }
    MfgMeasList.setVisible(true);
}

// Boxes take their new rows' marks; no totals run.
void DataViewPage::MfgMeasList_Scroll()
{
    MeasSet& set = program_.history;
    placeBoxes();
    {
        const QScopedValueRollback<bool> hold(set.TotalCalcHold, true);
        const int top = MfgMeasList.TopRow();
        // Stops at the last element: with 10 measurements and row 8 on top, boxes 0 to 3 take
        // elements 7 to 10.
        for (int box = 0; box < MeasListBoxes && box <= set.MeasCount && top + box - 1 <= set.MeasCount; ++box) {
            const int element = top + box - 1;
            ChkDspSel[box].setValue(set.MeasSel[std::size_t(element)] == 1 ? CheckBox::Checked : CheckBox::Unchecked);
            // Called directly so that the row is marked and painted even if the box already had
            // this value.
            ChkDspSel_Click(box);
        }
        // Not when leaving: focus would go unseen.
        if (MfgMeasList.widget()->isVisible())
            MfgMeasList.SetFocus();
    }
}

void DataViewPage::MfgMeasList_MouseMove(int, int, float x, float y)
{
    MeasSet& set = program_.history;
    platform::grid::followMouse(MfgMeasList, x, y, set.MeasMouseX, set.MeasMouseY);
}

void DataViewPage::markElement(int element, bool selected)
{
    MeasSet& set = program_.history;
    // Both are written together because a change of view copies MeasShow back into MeasSel.
    set.MeasSel[std::size_t(element)] = selected ? 1 : 0;
    set.MeasShow[std::size_t(element)] = selected;
}

void DataViewPage::paintMark(int element, bool selected)
{
    paintRow(MfgMeasList, element + 1, selected ? SelectedRowBack : PlainRowBack);
}

void DataViewPage::showTakenTicks(const std::vector<int>& elements)
{
    if (elements.empty() || MfgMeasList.Rows() < 2)
        return;
    const MeasSet& set = program_.history;
    // The marks are already in MeasSel; this only brings boxes and rows into line with them, so
    // the handler must not run.
    const QScopedValueRollback<bool> quiet(boxesQuiet_, true);
    MfgMeasList.setRedraw(false);
    for (const int element : elements) {
        const bool selected = set.MeasSel[std::size_t(element)] == 1;
        // The reverse of the sum in ChkDspSel_Click. A row out of view has no box but is still
        // painted.
        const int box = element + 1 - MfgMeasList.TopRow();
        if (box >= 0 && box < MeasListBoxes)
            ChkDspSel[box].setValue(selected ? CheckBox::Checked : CheckBox::Unchecked);
        if (element != 0)
            paintMark(element, selected);
    }
    MfgMeasList.setRedraw(true);
}

void DataViewPage::setBoxesQuietly(int value)
{
    history::setBoxesQuietly(ChkDspSel, MeasListBoxes, value, boxesQuiet_);
}

void DataViewPage::placeBoxes()
{
    placeRowBoxes(MfgMeasList, ChkDspSel, MeasListBoxes, program_.history.MeasCount > 0);
}

} // namespace history
