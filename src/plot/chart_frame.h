#pragma once
// The chart frame: clears the picture, scales the three quantities to the charted curves, sets
// the user scale and draws the grid, the axis numbers, the axes, the units and the title.
#include "plot/core/chart_curve.h"
#include "plot/core/plot_scale.h"

#include <QString>
#include <vector>

namespace platform::draw {
class Drawing;
}

namespace plot {

// How the charts differ.
struct FrameStyle {
    double marginFactor = 0.5;  // top and bottom margin: PlotHeight / (MarginDivisor x this)
    int topStep = 100;          // axis tops are whole multiples of this many scaled units
    int voltageDivisions = 10;  // vertical grid lines less one
    bool powerAxis = false;     // the power numbers on the right and "(W)"
};

// Rewrites every field of `scale` and `frame` and draws. Raises a run-time error (error 6 for an
// axis top beyond 32 bits) with what was drawn so far left on the picture.
void drawChartFrame(platform::draw::Drawing& picture, PlotScale& scale, PlotFrame& frame,
                    const std::vector<ChartCurve>& curves, const FrameStyle& style, const QString& title);

} // namespace plot
