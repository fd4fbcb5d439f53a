/*
 * Draws one curve, and its power curve when asked, segment by segment over a frame already laid
 * out. drawChartCurve walks neighbouring points, drawSegment decides which part of each line
 * appears, and CurveMap turns volts, amps and watts into picture coordinates. Scale and frame must
 * come from a prior drawChartFrame, since the mapping divides by its power span.
 */
#include "plot/chart_curves.h"

#include "platform/draw/drawing.h"

namespace plot {

namespace {

constexpr int CurvePenWidth = 2;

// `ratio` puts power on the current axis.
struct CurveMap {
    const PlotScale& scale;
    const PlotFrame& frame;
    double ratio;

    double x(double voltage) const { return voltage * scale.VoltageScale - scale.VoltageBottom + frame.MarginX; }
    double yCurrent(double current) const
    {
        // y grows downwards, so zero lies at PlotHeight + MarginY and scaled values are subtracted
        // from it.
        return frame.PlotHeight - (current * scale.CurrentScale - scale.CurrentBottom - frame.MarginY);
    }
    double yPower(double power) const
    {
        // With a current span of 900 and a power span of 300 the ratio is 3, so 250 scaled watts
        // sit level with 750 scaled amps.
        return frame.PlotHeight - (power * scale.PowerScale * ratio - scale.PowerBottom * ratio - frame.MarginY);
    }
};

enum class Segment { Drawn, CurveEnds };

// `leadIn`: where the curve starts at 0 V.
template <class Y>
Segment drawSegment(platform::draw::Drawing& picture, const CurveMap& map, const std::vector<double>& voltage,
                    const std::vector<double>& value, std::size_t i, double bottom, double leadIn, Y yOf,
                    std::uint32_t colour)
{
    const double v0 = voltage[i], v1 = voltage[i + 1], q0 = value[i], q1 = value[i + 1];
    if (q0 >= bottom) {
        if (v1 >= map.scale.VoltageBottom) {
            if (i == 0)
                picture.Line(map.x(0), yOf(leadIn), map.x(v0), yOf(q0), colour);
            picture.Line(map.x(v0), yOf(q0), map.x(v1), yOf(q1), colour);
        } else if (v0 >= map.scale.VoltageBottom) {
            // Runs on to negative voltage: ends on the axis.
            const double crossing = (q1 * v0 - q0 * v1) / (v0 - v1);
            // From (1 V, 8 A) to (-1 V, 10 A) the crossing is (10 + 8) / 2 = 9 A.
            picture.Line(map.x(v0), yOf(q0), map.x(0), yOf(crossing), colour);
            return Segment::CurveEnds;
        }
    } else if (q1 >= bottom) {
        // Back from below zero: start on the axis.
        const double crossing = (q1 * v0 - q0 * v1) / (q1 - q0);
        // From (10 V, -1 A) to (14 V, 3 A) the crossing is (30 + 14) / 4 = 11 V.
        picture.Line(map.x(crossing), yOf(0), map.x(v1), yOf(q1), colour);
    }
    return Segment::Drawn;
}

} // namespace

void drawChartCurve(platform::draw::Drawing& picture, const PlotScale& scale, const PlotFrame& frame,
                    const ChartCurve& curve, CurveColours colours, bool pvCurve)
{
    const CurveMap map{scale, frame, frame.CurrentSpan / frame.PowerSpan};
    const auto yCurrent = [&](double current) { return map.yCurrent(current); };
    const auto yPower = [&](double power) { return map.yPower(power); };
    // Written as i + 1 because size() - 1 would wrap around for an empty curve.
    for (std::size_t i = 0; i + 1 < curve.voltage.size(); ++i) {
        picture.setDrawWidth(CurvePenWidth);
        if (drawSegment(picture, map, curve.voltage, curve.current, i, scale.CurrentBottom, curve.isc, yCurrent,
                        colours.iv) == Segment::CurveEnds)
            return;
        if (pvCurve && drawSegment(picture, map, curve.voltage, curve.power, i, scale.PowerBottom, 0, yPower,
                                   colours.pv) == Segment::CurveEnds)
            return;
    }
}

} // namespace plot
