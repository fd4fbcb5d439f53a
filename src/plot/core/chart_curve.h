#pragma once
// A record's curve as a chart plots it.
#include <vector>

namespace history {
class RecordView;
}
namespace instrument {
struct MeasRecord;
}

namespace plot {

// MeasuredRange: a current outside [0, 60) charts as 0.
enum class CurrentClip { None, MeasuredRange };

struct ChartCurve {
    // power = V x I (its text's value). A corrected curve
    // ending above 0 A gets one more point, at its Voc.
    std::vector<double> voltage, current, power;
    double isc = 0; // where the curve meets the current axis
    int pointCount() const { return int(voltage.size()); }
};

ChartCurve chartCurve(const history::RecordView& record, CurrentClip clip);
ChartCurve chartCurve(const instrument::MeasRecord& record, CurrentClip clip);

} // namespace plot
