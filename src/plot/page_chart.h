#pragma once
// The charts of the two measurement pages.
#include "plot/core/chart_curve.h"
#include "plot/core/plot_scale.h"

#include <QString>
#include <vector>

namespace platform::draw {
class Drawing;
}

namespace plot {

// Ticked records in one frame; `pvCurves` adds P-V curves,
// power numbers and "(W)".
void drawPageChart(platform::draw::Drawing& picture, PlotScale& scale, PlotFrame& frame,
                   const std::vector<ChartCurve>& curves, bool pvCurves, const QString& title);

// Tops in tens, six voltage divisions, power axis.
void drawRecordFrame(platform::draw::Drawing& picture, PlotScale& scale, PlotFrame& frame, const ChartCurve& curve,
                     const QString& title);

} // namespace plot
