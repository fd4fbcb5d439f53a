/*
 * Reads one element of a MeasSet, whether it is a combined record, a corrected variant or a record
 * as read. The constructor settles the source once, and the readers then test combined_,
 * corrected_ and measurement_ in that order. corrected_ is set only together with measurement_, so
 * it must be tested first. With no source set, texts read empty and numbers 0.
 */
#include "history/core/meas_set.h"

#include "platform/numbers/number_text.h"

namespace history {

namespace {

using platform::numbers::round15;

double at(const std::vector<double>& values, int p)
{
    return p >= 0 && std::size_t(p) < values.size() ? values[std::size_t(p)] : 0.0;
}

} // namespace

RecordView::RecordView(const MeasSet& set, int view, int element)
{
    const int variant = view < 0 ? set.shown : view;
    variant_ = variant;
    if (element == 0) {
        // The shown variant has its own element 0, so a negative view does not read
        // combined[shown].
        if (view < 0)
            combined_ = &set.shownCombined;
        else if (view < ViewCount)
            combined_ = &set.combined[std::size_t(view)];
    } else if (element >= 1 && std::size_t(element) <= set.measurements.size()) {
        measurement_ = &set.measurements[std::size_t(element - 1)];
        // For the measured variant corrected_ stays null, and the readers fall through to the
        // record itself.
        if (variant == Normalised)
            corrected_ = &measurement_->normalised;
        else if (variant == Standard)
            corrected_ = &measurement_->standard;
    }
    normalised_ = corrected_ && variant == Normalised;
}

const FieldTexts& RecordView::fields() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const FieldTexts none;
    if (combined_)
        return combined_->fields;
    if (corrected_)
        return corrected_->fields;
    return measurement_ ? measurement_->record.fields : none;
}

QString RecordView::field(int f) const
{
    // The array index below is unchecked, so a field number out of range has to stop here.
    if (f < 0 || f >= MeasRecord::FieldCount)
        return {};
    return fields()[std::size_t(f)];
}

int RecordView::pointCount() const
{
    if (combined_)
        return int(combined_->voltage.size());
    if (corrected_)
        return int(corrected_->voltage.size());
    return measurement_ ? measurement_->record.pointCount() : 0;
}

double RecordView::voltage(int p) const
{
    if (combined_)
        return at(combined_->voltage, p);
    if (corrected_)
        return at(corrected_->voltage, p);
    return measurement_ ? measurement_->record.pointValue(MeasRecord::RowVoltage, p) : 0.0;
}

double RecordView::current(int p) const
{
    if (combined_)
        return at(combined_->current, p);
    if (corrected_)
        return at(corrected_->current, p);
    return measurement_ ? measurement_->record.pointValue(MeasRecord::RowCurrent, p) : 0.0;
}

// Not kept: the product of the texts the correction wrote.
// Normalised powers use voltages as read, before scaling.
double RecordView::power(int p) const
{
    if (combined_)
        return at(combined_->power, p);
    if (!measurement_)
        return 0;
    // If 30 V was read and normalised to 36 V, a current of 8 A gives 240 W, not 288 W.
    const double voltageForPower =
        normalised_ ? round15(measurement_->record.pointValue(MeasRecord::RowVoltage, p)) : voltage(p);
    return round15(voltageForPower * current(p));
}

QString RecordView::pointText(int row, int p) const
{
    // Voltage and current texts of a measured record come back exactly as read; its power is
    // computed by power() like the others.
    if (measurement_ && !corrected_ && row != MeasRecord::RowPower)
        return measurement_->record.point(row, p);
    // Past the end the text is empty, where the number functions would give 0.
    if (p < 0 || p >= pointCount())
        return {};
    const double value = row == MeasRecord::RowVoltage ? voltage(p) : row == MeasRecord::RowCurrent ? current(p) : power(p);
    return platform::numbers::general(value);
}

} // namespace history
