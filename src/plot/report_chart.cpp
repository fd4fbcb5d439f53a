/*
 * Draws the report's chart in two steps: the frame, then single curves on request. drawFrame keeps
 * the converted curves and their record numbers side by side for drawCurve, so it has to run
 * first. Both use the shared scale and frame, so another chart drawn in between can upset the
 * mapping.
 */
#include "plot/report_chart.h"

#include "platform/errors.h"
#include "plot/chart_curves.h"
#include "plot/chart_frame.h"
#include "text/core/text_numbers.h"

namespace plot {

void ReportChart::drawFrame(platform::draw::Drawing& picture, const std::vector<int>& listed)
{
    const history::MeasSet& set = sources_.set;
    // Returning here keeps the previous frame's curves.
    if (set.MeasCount <= 0)
        return;
    curves_.clear();
    elements_.clear();
    for (int element : listed) {
        curves_.push_back(chartCurve(history::RecordView(set, -1, element), CurrentClip::None));
        elements_.push_back(element);
    }
    PlotState& look = sources_.plot;
    drawChartFrame(picture, look.MeasScale, look.frame, curves_, {0.5, 100, 10, sources_.view.pvCurves},
                   sources_.basics.langText(texts::ChartTitle));
}

void ReportChart::drawCurve(platform::draw::Drawing& picture, int recordIndex, int curveNo)
{
    const auto curve = std::size_t(curveNo);
    // elements_ is read after the size test, so the order matters. Index 20 passes because the
    // colour table has 21 columns.
    if (curveNo < 0 || curve >= curves_.size() || elements_[curve] != recordIndex || curveNo > CurveCount)
        platform::raiseError(platform::error::Subscript);
    const PlotState& look = sources_.plot;
    drawChartCurve(picture, look.MeasScale, look.frame, curves_[curve],
                   {look.WaveColor[IvCurve][curve], look.WaveColor[PvCurve][curve]}, sources_.view.pvCurves);
}

} // namespace plot
