/*
 * Turns either kind of record into equally long voltage, current and power arrays for plotting.
 * Both overloads go through readCurve, which takes the point readers as parameters. For a
 * corrected RecordView a closing point may be added afterwards, so the curve can hold one point
 * more than the record.
 */
#include "plot/core/chart_curve.h"

#include "history/core/meas_set.h"
#include "instrument/core/meas_record.h"
#include "platform/numbers/number_text.h"

#include <algorithm>

namespace plot {

namespace {

constexpr double CurrentLimit = 60;

template <class Voltage, class Current>
ChartCurve readCurve(int count, double isc, CurrentClip clip, Voltage voltageAt, Current currentAt)
{
    ChartCurve curve;
    curve.isc = isc;
    curve.voltage.resize(std::size_t(count));
    curve.current.resize(std::size_t(count));
    curve.power.resize(std::size_t(count));
    for (int j = 0; j < count; ++j) {
        const double voltage = voltageAt(j);
        // A NaN current fails the range test too and becomes 0 under MeasuredRange; None lets it
        // through.
        double current = currentAt(j);
        if (clip == CurrentClip::MeasuredRange && !(current >= 0 && current < CurrentLimit))
            current = 0;
        curve.voltage[std::size_t(j)] = voltage;
        curve.current[std::size_t(j)] = current;
        curve.power[std::size_t(j)] = platform::numbers::round15(voltage * current);
    }
    return curve;
}

// Correction lifts every point by the Isc change, open
// circuit too: close at its Voc, never leftwards.
void closeAtOpenCircuit(ChartCurve& curve, double voc)
{
    // Emptiness is tested first because back() needs an element. A last current of 0, whether
    // measured or clipped, needs no closing point.
    if (curve.current.empty() || !(curve.current.back() > 0))
        return;
    // A last point at 45.2 V with a Voc of 46.0 closes at 46.0 V; with a Voc of 45.0 it drops
    // straight down at 45.2 V.
    curve.voltage.push_back(std::max(voc, curve.voltage.back()));
    curve.current.push_back(0);
    curve.power.push_back(0);
}

} // namespace

ChartCurve chartCurve(const history::RecordView& record, CurrentClip clip)
{
    using instrument::MeasRecord;
    ChartCurve curve = readCurve(record.pointCount(), platform::numbers::val(record.field(MeasRecord::Isc)), clip,
                                 [&](int j) { return record.voltage(j); }, [&](int j) { return record.current(j); });
    if (record.corrected())
        closeAtOpenCircuit(curve, platform::numbers::val(record.field(MeasRecord::Voc)));
    return curve;
}

ChartCurve chartCurve(const instrument::MeasRecord& record, CurrentClip clip)
{
    using instrument::MeasRecord;
    return readCurve(record.pointCount(), record.value(MeasRecord::Isc), clip,
                     [&](int j) { return record.pointValue(MeasRecord::RowVoltage, j); },
                     [&](int j) { return record.pointValue(MeasRecord::RowCurrent, j); });
}

} // namespace plot
