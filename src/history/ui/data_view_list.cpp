// The data-view list, its loading and its totals row.
#include "history/ui/data_view_page.h"

#include "history/core/meas_list_colours.h"
#include "history/ui/data_view_page_grid.h"
#include "history/history_commands.h"
#include "platform/error_box.h"
#include "program.h"

#include <QScopedValueRollback>

namespace history {

using namespace platform::ui;

// The grid has two rows while the heading is fixed and the format applied, and is cut back to the
// heading alone afterwards. Boxes are unticked quietly, so the ticks in MeasSel survive for
// endOfLoad to restore.
void DataViewPage::MeasListIni()
{
    platform::guarded(program_.dialogs(), QStringLiteral("MeasListIni"), [&] {
        editor_->close(); // its row may hold another measurement now
        MfgMeasList.setVisible(false);
        MfgMeasList.Clear();
        MfgMeasList.setRows(2);
        MfgMeasList.setFixedRows(1);
        // Remembered so that applyCaptions can rewrite the headings of the column set the grid
        // really has.
        listColumnSetA_ = program_.history.MeasLayoutA;
        MfgMeasList.setFormatString(centredFormat(measListBlanks(listColumnSetA_)));
        std::vector<QString> headers;
        for (const int number : measListHeaders(listColumnSetA_))
            headers.push_back(program_.langText(number));
        setHeaderRow(MfgMeasList, headers);
        MfgMeasList.setHighLight(false);
        MfgMeasList.setRows(1);
        MfgMeasList.setRow(0);
        MfgMeasList.setCol(1);
        MfgMeasList.setVisible(true);
        MfgMeasList.Refresh();
        CmdDspAll.setVisible(false);
        setBoxesQuietly(CheckBox::Unchecked);
        for (int box = 0; box < MeasListBoxes; ++box)
            ChkDspSel[box].setVisible(false);
    });
}

RowTexts DataViewPage::rowTexts() const
{
    // Without the qualifier the lookup would stop at the member of the same name, which takes no
    // argument.
    return history::rowTexts([this](int number) { return program_.langText(number); });
}

bool DataViewPage::judgementShown() const { return ChkJudgeOff.Value() == CheckBox::Unchecked; }

// A history just loaded, shown as measured.
void DataViewPage::endOfLoad()
{
    MeasSet& set = program_.history;
    MeasListIni();
    platform::guarded(program_.dialogs(), QStringLiteral("CmbHistorySel_Click"), [&] {
        // Row 0 is the heading, row 1 the combined row, and measurement n stands on row n + 1:
        // three measurements need five rows.
        MfgMeasList.setRows(set.MeasCount + 2);
        MfgMeasList.setVisible(false);
        fillMeasRows(MfgMeasList, set, ValueColumns::Formatted, judgementShown(), rowTexts());
        paintRow(MfgMeasList, 1, CombinedRowBack);
        MfgMeasList.setVisible(true);
        MfgMeasList.Refresh();
        CmdDataView_Click(ClearCurves);
        // No current measurement yet: MfgMeasList_DblClick does nothing while this is negative.
        set.MeasCur = -1;
        CmdDspAll.setVisible(set.MeasCount > 0);
        placeBoxes();
        // Totals once, after all restored ticks.
        {
            // DataViewTotalCalc returns at once while this is set. The hold ends with the block,
            // before the one call that has to get through.
            const QScopedValueRollback<bool> hold(set.TotalCalcHold, true);
            // Box and element numbers agree here, 0 being the combined row. With 3 measurements
            // boxes 0 to 3 are looked at, with 40 boxes 0 to 10.
            for (int box = 0; box <= std::min(set.MeasCount, MeasListBoxes - 1); ++box)
                if (set.MeasSel[std::size_t(box)] == 1)
                    ChkDspSel[box].setValue(CheckBox::Checked);
        }
        DataViewTotalCalc();
        SSTab3.setTab(Measured);
    });
}

void DataViewPage::DataViewTotalCalc()
{
    if (program_.history.TotalCalcHold)
        return;
    // Comes before the totals row, which is filled from element 0 of the same set.
    showTakenTicks(TotalCalc(program_, program_.history));
    writeTotalsRow();
}

void DataViewPage::writeTotalsRow()
{
    MfgMeasList.setVisible(false);
    // Straight after MeasListIni there is only the heading and no row 1 to write.
    if (MfgMeasList.Rows() >= 2)
        fillMeasRow(MfgMeasList, program_.history, 0, ValueColumns::AsStored, judgementShown(), rowTexts());
    MfgMeasList.setVisible(true);
    MfgMeasList.Refresh();
}

} // namespace history
