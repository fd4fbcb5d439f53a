// Ticking rows on the received-data list.
#include "received/ui/received_page.h"

#include "history/core/meas_list_colours.h"
#include "history/ui/data_view_page_grid.h"
#include "platform/error_box.h"
#include "platform/grid/hover_focus.h"
#include "program.h"

#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>

namespace received {

using namespace platform::ui;

namespace {

constexpr int LeftButton = 1;
constexpr int CtrlAlone = 2;

} // namespace

void ReceivedPage::ChkFwdSel_Click(int index)
{
    // Values written from code run with this flag set, so only a click by the user marks a record,
    // repaints a row and takes the focus.
    if (boxesQuiet_)
        return;
    ReceivedSet& set = program_.received;
    // Grid row 0 is no record, so records lag rows by one. With TopRow 5, box 2 stands at row 7,
    // which is record 6.
    const int record = MfgForwardList.TopRow() + index - 1;
    // A box beside no row (list changed) marks nothing.
    if (record < 0 || record >= set.ForwardCount)
        return;
    const bool selected = ChkFwdSel[index].Value() == CheckBox::Checked;
    set.ForwardSel[std::size_t(record)] = selected ? 1 : 0;
    // Hiding would drop a scroll-bar drag.
    MfgForwardList.setRedraw(false);
    history::paintRow(MfgForwardList, record + 1, selected ? history::SelectedRowBack : history::PlainRowBack);
    MfgForwardList.setRedraw(true);
    if (MfgForwardList.widget()->isVisible())
        MfgForwardList.SetFocus();
}

// All rows, so rows scrolled in later show it.
void ReceivedPage::CmdFwdAll_Click()
{
    ReceivedSet& set = program_.received;
    const auto records = set.ForwardSel.begin() + set.ForwardCount;
    // One unmarked record is enough to mark them all; only when each is already marked are they
    // cleared. With ForwardCount 0 the search finds nothing, so the boxes are unticked.
    const bool selectAll = std::find(set.ForwardSel.begin(), records, 0) != records;
    std::fill(set.ForwardSel.begin(), records, selectAll ? 1 : 0);
    setBoxesQuietly(selectAll ? CheckBox::Checked : CheckBox::Unchecked);
    // Hidden while each row is painted, and shown again before it takes the focus.
    MfgForwardList.setVisible(false);
    for (int record = 0; record < set.ForwardCount; ++record)
        history::paintRow(MfgForwardList, record + 1, selectAll ? history::SelectedRowBack : history::PlainRowBack);
    MfgForwardList.setVisible(true);
    MfgForwardList.SetFocus();
}

// Boxes take their new rows' marks.
void ReceivedPage::MfgForwardList_Scroll()
{
    const ReceivedSet& set = program_.received;
    // The boxes are moved to their rows first, then given the values of those rows.
    placeBoxes();
    // Keeps ChkFwdSel_Click from taking these values as clicks. The earlier state comes back on
    // leaving, even by an exception.
    const QScopedValueRollback<bool> quiet(boxesQuiet_, true);
    const int top = MfgForwardList.TopRow();
    for (int box = 0; box < ForwardListBoxes; ++box) {
        // With three records and TopRow 1, boxes 0 to 2 show records 0 to 2, and box 3 gets record
        // 3, out of range, so it is unticked.
        const int record = top + box - 1;
        const bool ticked = record >= 0 && record < set.ForwardCount && set.ticked(record);
        ChkFwdSel[box].setValue(ticked ? CheckBox::Checked : CheckBox::Unchecked);
    }
    // Not when leaving: focus would go unseen.
    if (MfgForwardList.widget()->isVisible())
        MfgForwardList.SetFocus();
}

void ReceivedPage::MfgForwardList_MouseMove(int, int, float x, float y)
{
    ReceivedSet& set = program_.received;
    platform::grid::followMouse(MfgForwardList, x, y, set.ForwardMouseX, set.ForwardMouseY);
}

void ReceivedPage::MfgForwardList_MouseDown(int button, int shift, float, float)
{
    platform::guarded(program_.dialogs(), QStringLiteral("MfgForwardList_MouseDown"), [&] {
        if (MfgForwardList.Rows() < 2 || button != LeftButton)
            return;
        // The test is for equality, so Ctrl together with another key still moves the current
        // record; Ctrl alone leaves it. Row 4 makes record 3 current.
        if (shift != CtrlAlone)
            program_.received.ForwardCur = MfgForwardList.Row() - 1;
        MfgForwardList.SetFocus();
    });
}

void ReceivedPage::setBoxesQuietly(int value)
{
    // The namespace must be written out, as the member of the same name hides the shared function
    // here.
    history::setBoxesQuietly(ChkFwdSel, ForwardListBoxes, value, boxesQuiet_);
}

void ReceivedPage::placeBoxes()
{
    history::placeRowBoxes(MfgForwardList, ChkFwdSel, ForwardListBoxes, program_.received.ForwardCount > 0);
}

} // namespace received
