// Data-view chart: ticked curves in the view shown.
#include "history/ui/data_view_page.h"

#include "platform/draw/drawing.h"
#include "plot/chart_frame.h"
#include "plot/page_chart.h"
#include "program.h"
#include "text/core/text_numbers.h"

namespace history {

namespace {

// Starts at 1 to pass over the combined row, and includes MeasCount itself, because MeasSel keeps
// place 0 for that row.
bool anyMeasurementTicked(const MeasSet& set)
{
    for (int element = 1; element <= set.MeasCount; ++element)
        if (set.MeasSel[std::size_t(element)] == 1)
            return true;
    return false;
}

} // namespace

void DataViewPage::CmdDataView_Click(int index)
{
    platform::draw::Drawing& picture = Pic[Chart].drawing();
    plot::guardedChart(program_, QStringLiteral("CmdDataView_Click"), [&] {
        // Any other index leaves the picture and curvesShown_ as they are.
        if (index != ShowCurves && index != ClearCurves)
            return;
        picture.Cls();
        // Cleared before the tests below, so each early return leaves an empty chart that counts
        // as not shown.
        curvesShown_ = false;
        LblMeasType.setCaption(QString());
        if (index == ClearCurves)
            return;
        const MeasSet& set = program_.history;
        // The combined row alone combines nothing.
        if (set.MeasCount <= 0 || !anyMeasurementTicked(set))
            return;
        const int view = SSTab3.Tab();
        // The tab is checked before it indexes ViewNames; outside the range the caption stays
        // empty.
        if (view >= 0 && view < ViewCount)
            LblMeasType.setCaption(program_.langText(texts::ViewNames[view]));
        std::vector<plot::ChartCurve> curves;
        // Starts at 0, unlike the check above, so a ticked combined row is drawn with the
        // measurements. The view of -1 makes RecordView follow set.shown, not the tab read for the
        // caption.
        for (int element = 0; element <= set.MeasCount; ++element)
            if (set.MeasSel[std::size_t(element)] == 1)
                curves.push_back(plot::chartCurve(RecordView(set, -1, element),
                                                  element == 0 ? plot::CurrentClip::None : plot::CurrentClip::MeasuredRange));
        plot::drawPageChart(picture, program_.plot.MeasScale, program_.plot.frame, curves,
                            ChkPV_VIEW.Value() == platform::ui::CheckBox::Checked,
                            program_.langText(texts::ChartTitle));
        // Set last: if drawing throws, the chart still counts as not shown.
        curvesShown_ = true;
    });
}

void DataViewPage::ChkPV_VIEW_Click()
{
    // Redraws only curves already on display; otherwise a click on the box would fill a chart that
    // had been cleared.
    if (curvesShown_)
        CmdDataView_Click(ShowCurves);
}

} // namespace history
