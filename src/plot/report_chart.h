#pragma once
// The report's chart of its listed records, as the preview and the printed pages draw it: more
// room above and below the plot than the measurement pages leave, the frame scaled for every
// listed record, then their curves one at a time, each curve number in its own colour pair.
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

// What the chart reads: the texts, the measurements, the scale, frame and colours it draws with,
// and the data view's P-V box.
struct ReportChartSources {
    services::ProgramBasics& basics;
    const history::MeasSet& set;
    PlotState& plot;
    const history::DataViewState& view;
};

class ReportChart {
public:
    explicit ReportChart(const ReportChartSources& sources) : sources_(sources) {}

    // The frame for the records `listed` (elements of the set, in the order of their curve
    // numbers); nothing at all without measurements. Raises the chart's run-time errors.
    void drawFrame(platform::draw::Drawing& picture, const std::vector<int>& listed);
    // The curves of record `recordIndex` as curve number `curveNo` (0 to CurveCount) of the last
    // frame; error 9 when the frame holds no such curve.
    void drawCurve(platform::draw::Drawing& picture, int recordIndex, int curveNo);

private:
    ReportChartSources sources_;
    // The curves of the last frame, with the record each was read from.
    std::vector<ChartCurve> curves_;
    std::vector<int> elements_;
};

} // namespace plot
