#pragma once
// The chart frame: scale, grid, axes and titles, and the box for
// a scale past its bounds.
#include "plot/core/chart_curve.h"
#include "plot/core/plot_scale.h"

#include <QString>
#include <functional>
#include <vector>

namespace platform::draw {
class Drawing;
}

namespace services {
class ProgramBasics;
}

namespace plot {

struct FrameStyle {
    double marginFactor = 0.5;  // top and bottom margin: PlotHeight / (MarginDivisor x this)
    int topStep = 100;          // axis tops are whole multiples of this many scaled units
    int voltageDivisions = 10;  // vertical grid lines minus one
    bool powerAxis = false;     // power numbers on the right, "(W)"
};

// Rewrites all of `scale` and `frame`. Error 6 for an axis top
// past 32 bits; what was drawn stays.
void drawChartFrame(platform::draw::Drawing& picture, PlotScale& scale, PlotFrame& frame,
                    const std::vector<ChartCurve>& curves, const FrameStyle& style, const QString& title);

// Runs `body`; an error shows the standard box plus the chart's
// closing text. The drawing stays.
void guardedChart(services::ProgramBasics& program, const QString& procedure, const std::function<void()>& body);

} // namespace plot
