/*
 * Gives one way to read any curve of a set: element 0 is a combined record, elements from 1 up are
 * the measurements, as measured or corrected. RecordView holds a reference to the set and looks
 * the data up at each call, so it follows later changes and must not outlive the set. An element
 * out of range reads as empty text, no points or 0.
 */
#include "history/meas_set.h"

#include "platform/numbers/number_text.h"

namespace history {

namespace {

using platform::numbers::round15;

// A negative view stands for the combined record the set shows. A view from ViewCount up has none
// and gives null, so callers test the pointer.
const CombinedRecord* combinedOf(const MeasSet& set, int view)
{
    if (view < 0)
        return &set.shownCombined;
    return view < ViewCount ? &set.combined[std::size_t(view)] : nullptr;
}

// Null means that the view has no corrected copy; the callers then fall back to the measurement's
// own record.
const CorrectedView* correctedOf(const Measurement& measurement, int view)
{
    if (view == Normalised)
        return &measurement.normalised;
    if (view == Standard)
        return &measurement.standard;
    return nullptr;
}

// pointCount goes by the voltages alone, so a shorter current or power list has to answer 0.0 for
// its missing points.
double at(const std::vector<double>& values, int p)
{
    return p >= 0 && std::size_t(p) < values.size() ? values[std::size_t(p)] : 0.0;
}

} // namespace

// A negative view is resolved once, here: a later change of set.shown does not reach this object.
// With set.shown at 2, element 3 reads view 2, while element 0 goes back to -1 and so reads
// shownCombined instead of combined[2].
RecordView::RecordView(const MeasSet& set, int view, int element)
    : set_(set), view_(view < 0 ? set.shown : view), element_(element)
{
    if (element == 0 && view < 0)
        view_ = -1; // MeasData's own element 0
}

QString RecordView::field(int f) const
{
    // Tested before any lookup, because f indexes the field arrays below directly.
    if (f < 0 || f >= MeasRecord::FieldCount)
        return {};
    if (element_ == 0) {
        const CombinedRecord* combined = combinedOf(set_, view_);
        return combined ? combined->fields[std::size_t(f)] : QString();
    }
    if (element_ < 1 || std::size_t(element_) > set_.measurements.size())
        return {};
    // Element 0 is taken by the combined record, so element 1 is measurements[0].
    const Measurement& measurement = set_.measurements[std::size_t(element_ - 1)];
    if (const CorrectedView* corrected = correctedOf(measurement, view_))
        return corrected->fields[std::size_t(f)];
    return measurement.record[f];
}

int RecordView::pointCount() const
{
    if (element_ == 0) {
        const CombinedRecord* combined = combinedOf(set_, view_);
        return combined ? int(combined->voltage.size()) : 0;
    }
    if (element_ < 1 || std::size_t(element_) > set_.measurements.size())
        return 0;
    const Measurement& measurement = set_.measurements[std::size_t(element_ - 1)];
    if (const CorrectedView* corrected = correctedOf(measurement, view_))
        return int(corrected->voltage.size());
    return measurement.record.pointCount();
}

double RecordView::voltage(int p) const
{
    if (element_ == 0) {
        const CombinedRecord* combined = combinedOf(set_, view_);
        return combined ? at(combined->voltage, p) : 0.0;
    }
    if (element_ < 1 || std::size_t(element_) > set_.measurements.size())
        return 0;
    const Measurement& measurement = set_.measurements[std::size_t(element_ - 1)];
    if (const CorrectedView* corrected = correctedOf(measurement, view_))
        return at(corrected->voltage, p);
    return measurement.record.pointValue(MeasRecord::RowVoltage, p);
}

double RecordView::current(int p) const
{
    if (element_ == 0) {
        const CombinedRecord* combined = combinedOf(set_, view_);
        return combined ? at(combined->current, p) : 0.0;
    }
    if (element_ < 1 || std::size_t(element_) > set_.measurements.size())
        return 0;
    const Measurement& measurement = set_.measurements[std::size_t(element_ - 1)];
    if (const CorrectedView* corrected = correctedOf(measurement, view_))
        return at(corrected->current, p);
    return measurement.record.pointValue(MeasRecord::RowCurrent, p);
}

// Powers are not kept: each is the product of the texts its correction step wrote. The
// normalised curve's powers come from the voltages as read, before its temperature scaling.
double RecordView::power(int p) const
{
    if (element_ == 0) {
        const CombinedRecord* combined = combinedOf(set_, view_);
        // The combined record is the exception: its powers are stored and not multiplied out here.
        return combined ? at(combined->power, p) : 0.0;
    }
    if (element_ < 1 || std::size_t(element_) > set_.measurements.size())
        return 0;
    const Measurement& measurement = set_.measurements[std::size_t(element_ - 1)];
    const double measuredVoltage = measurement.record.pointValue(MeasRecord::RowVoltage, p);
    // Only the voltage is the measured one; current(p) is already the normalised current. Using
    // voltage(p) here would bring the temperature scaling into the power.
    if (view_ == Normalised)
        return round15(round15(measuredVoltage) * current(p));
    if (view_ == Standard)
        return round15(voltage(p) * current(p));
    // Reached for Measured and for any other view without a corrected copy, where current(p) is
    // the measured current too.
    return round15(measuredVoltage * current(p));
}

QString RecordView::pointText(int row, int p) const
{
    // Measured voltages and currents go out as the record's own text, with no detour through a
    // double that could change how they are written. Power is left to the product below.
    if (element_ >= 1 && std::size_t(element_) <= set_.measurements.size() && view_ == Measured
        && row != MeasRecord::RowPower)
        return set_.measurements[std::size_t(element_ - 1)].record.point(row, p);
    // Without this test a point past the end of a combined or corrected curve would be written as
    // a zero instead of staying blank.
    if (p < 0 || p >= pointCount())
        return {};
    const double value = row == MeasRecord::RowVoltage ? voltage(p) : row == MeasRecord::RowCurrent ? current(p) : power(p);
    return platform::numbers::general(value);
}

} // namespace history
