/*
 * Turns either kind of record into voltage, current and power arrays of equal length. Both
 * overloads feed one shared loop through a pair of small point readers, so clipping and power are
 * worked out the same way. They differ in how Isc arrives: parsed from a text field or read as a
 * number.
 */
#include "plot/chart_curve.h"

#include "history/meas_set.h"
#include "instrument/meas_record.h"
#include "platform/numbers/number_text.h"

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
        // The negated range test also catches NaN, and power below uses the clipped current: 61 A
        // under MeasuredRange gives 0 A and 0 W.
        double current = currentAt(j);
        if (clip == CurrentClip::MeasuredRange && !(current >= 0 && current < CurrentLimit))
            current = 0;
        curve.voltage[std::size_t(j)] = voltage;
        curve.current[std::size_t(j)] = current;
        curve.power[std::size_t(j)] = platform::numbers::round15(voltage * current);
    }
    return curve;
}

} // namespace

ChartCurve chartCurve(const history::RecordView& record, CurrentClip clip)
{
    return readCurve(record.pointCount(), platform::numbers::val(record.field(instrument::MeasRecord::Isc)), clip,
                     [&](int j) { return record.voltage(j); }, [&](int j) { return record.current(j); });
}

ChartCurve chartCurve(const instrument::MeasRecord& record, CurrentClip clip)
{
    using instrument::MeasRecord;
    return readCurve(record.pointCount(), record.value(MeasRecord::Isc), clip,
                     [&](int j) { return record.pointValue(MeasRecord::RowVoltage, j); },
                     [&](int j) { return record.pointValue(MeasRecord::RowCurrent, j); });
}

} // namespace plot
