/*
 * Draws the frame for a measurement page, with or without the curves inside it.
 */
#include "plot/page_chart.h"

#include "plot/chart_curves.h"
#include "plot/chart_frame.h"

namespace plot {

namespace {
// Less room above and below the plot than the report.
constexpr double PageMarginFactor = 0.8;
} // namespace

void drawPageChart(platform::draw::Drawing& picture, PlotScale& scale, PlotFrame& frame,
                   const std::vector<ChartCurve>& curves, bool pvCurves, const QString& title)
{
    // The frame comes first because it fills the scale and geometry that each curve is mapped
    // with.
    drawChartFrame(picture, scale, frame, curves, {PageMarginFactor, 100, 10, pvCurves}, title);
    for (const ChartCurve& curve : curves)
        drawChartCurve(picture, scale, frame, curve, PageCurveColours, pvCurves);
}

void drawRecordFrame(platform::draw::Drawing& picture, PlotScale& scale, PlotFrame& frame, const ChartCurve& curve,
                     const QString& title)
{
    // The curve supplies the extremes here and is not drawn; 37.5 V gives a top of 380 scaled
    // units.
    drawChartFrame(picture, scale, frame, {curve}, {PageMarginFactor, 10, 6, true}, title);
}

} // namespace plot
