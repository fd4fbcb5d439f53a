#pragma once
// The report's chart, on screen and on paper.
#include "history/core/meas_set.h"
#include "history/core/view_state.h"
#include "plot/core/chart_curve.h"
#include "plot/curve_colours.h"
#include "services/program_basics.h"

#include <vector>

namespace platform::draw {
class Drawing;
}

namespace plot {

struct ReportChartSources {
    services::ProgramBasics& basics;
    const history::MeasSet& set;
    PlotState& plot;
    const history::DataViewState& view;
};

class ReportChart {
public:
    explicit ReportChart(const ReportChartSources& sources) : sources_(sources) {}

    // `listed` in curve order; draws nothing without measurements.
    // Raises the chart's run-time errors.
    void drawFrame(platform::draw::Drawing& picture, const std::vector<int>& listed);
    // `curveNo` 0 to CurveCount of the last frame; error 9 when
    // the frame has no such curve.
    void drawCurve(platform::draw::Drawing& picture, int recordIndex, int curveNo);

private:
    ReportChartSources sources_;
    // The last frame's curves, each with its record.
    std::vector<ChartCurve> curves_;
    std::vector<int> elements_;
};

} // namespace plot
