#pragma once
// The charts of the two measurement pages, on the shared frame and curve routines.
#include "plot/core/chart_curve.h"
#include "plot/core/plot_scale.h"

#include <QString>
#include <vector>

namespace platform::draw {
class Drawing;
}

namespace plot {

// The curves of the ticked records in one frame, I-V blue and P-V red; with `pvCurves` also the
// P-V curves, the power numbers and "(W)".
void drawPageChart(platform::draw::Drawing& picture, PlotScale& scale, PlotFrame& frame,
                   const std::vector<ChartCurve>& curves, bool pvCurves, const QString& title);

// The empty frame of one record, tops in tens, six voltage divisions and the power axis.
void drawRecordFrame(platform::draw::Drawing& picture, PlotScale& scale, PlotFrame& frame, const ChartCurve& curve,
                     const QString& title);

} // namespace plot
