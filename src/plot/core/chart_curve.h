#pragma once
// A record's curve as a chart reads it: numbers, with the chart's own current where it clips.
#include <vector>

namespace history {
class RecordView;
}
namespace instrument {
struct MeasRecord;
}

namespace plot {

// Currents the measurement pages chart as they are: 0 <= current < 60; any other counts as 0.
enum class CurrentClip { None, MeasuredRange };

struct ChartCurve {
    // Point j: its voltage, its charted current and their product (the value of its text); a
    // curve of a corrected view that ends above 0 A has one more, closing it at its Voc.
    std::vector<double> voltage, current, power;
    double isc = 0; // where the I-V curve leads in on the current axis
    int pointCount() const { return int(voltage.size()); }
};

ChartCurve chartCurve(const history::RecordView& record, CurrentClip clip);
ChartCurve chartCurve(const instrument::MeasRecord& record, CurrentClip clip);

} // namespace plot
