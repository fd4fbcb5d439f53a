#pragma once
// The report's chart of the listed records, as the preview and the printed pages draw it: the
// frame scaled for every listed record, then their curves one at a time in their colour pairs.
#include "plot/chart_curve.h"

#include <vector>

class Program;

namespace platform::draw {
class Drawing;
}

namespace report {

// The P-V curves are on when the data-view page's check box is ticked (not greyed).
bool pvCurvesShown(Program& program);

class MarkedChart {
public:
    explicit MarkedChart(Program& program) : program_(program) {}

    // Nothing at all without measurements. Raises the chart's run-time errors.
    void drawFrame(platform::draw::Drawing& picture);
    // The curves of record `recordIndex` as curve number `curveNo` of the last frame; error 9
    // when the frame holds no such curve.
    void drawCurve(platform::draw::Drawing& picture, int recordIndex, int curveNo);

private:
    Program& program_;
    // The curves of the last frame, with the record each was read from.
    std::vector<plot::ChartCurve> curves_;
    std::vector<int> elements_;
};

} // namespace report
