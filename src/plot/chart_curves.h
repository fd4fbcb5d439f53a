#pragma once
// A record's curves, clipped at the axes.
#include "plot/core/chart_curve.h"
#include "plot/core/plot_scale.h"

#include <cstdint>

namespace platform::draw {
class Drawing;
}

namespace plot {

struct CurveColours {
    std::uint32_t iv = 0, pv = 0; // &H00BBGGRR
};

// I-V blue, P-V red.
inline constexpr CurveColours PageCurveColours{0xFF0000, 0x0000FF};

void drawChartCurve(platform::draw::Drawing& picture, const PlotScale& scale, const PlotFrame& frame,
                    const ChartCurve& curve, CurveColours colours, bool pvCurve);

} // namespace plot
