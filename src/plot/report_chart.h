#pragma once
// The charts of the report (the preview and the printed pages): more room above and below the
// plot than the measurement pages leave, and each curve in its own colour pair.
#include "plot/core/chart_curve.h"
#include "plot/core/plot_scale.h"
#include "plot/curve_colours.h"

#include <QString>
#include <vector>

namespace platform::draw {
class Drawing;
}

namespace plot {

void drawReportFrame(platform::draw::Drawing& picture, PlotScale& scale, PlotFrame& frame,
                     const std::vector<ChartCurve>& curves, bool powerAxis, const QString& title);

// Curve number `curveNo` (0 to CurveCount) in colour pair `curveNo`; error 9 beyond.
void drawReportCurve(platform::draw::Drawing& picture, const PlotScale& scale, const PlotFrame& frame,
                     const ChartCurve& curve, const WaveColorTable& colours, int curveNo, bool pvCurve);

} // namespace plot
