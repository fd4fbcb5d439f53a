#include "plot/report_chart.h"

#include "platform/errors.h"
#include "plot/chart_curves.h"
#include "plot/chart_frame.h"

namespace plot {

void drawReportFrame(platform::draw::Drawing& picture, PlotScale& scale, PlotFrame& frame,
                     const std::vector<ChartCurve>& curves, bool powerAxis, const QString& title)
{
    drawChartFrame(picture, scale, frame, curves, {0.5, 100, 10, powerAxis}, title);
}

void drawReportCurve(platform::draw::Drawing& picture, const PlotScale& scale, const PlotFrame& frame,
                     const ChartCurve& curve, const WaveColorTable& colours, int curveNo, bool pvCurve)
{
    if (curveNo < 0 || curveNo > CurveCount)
        platform::raiseError(platform::error::Subscript);
    const auto slot = std::size_t(curveNo);
    drawChartCurve(picture, scale, frame, curve, {colours[IvCurve][slot], colours[PvCurve][slot]}, pvCurve);
}

} // namespace plot
