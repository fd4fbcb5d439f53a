#include "history/core/corrections.h"

#include "customers/core/customer_model.h"
#include "history/core/string_coefficients.h"
#include "platform/numbers/number_text.h"
#include "platform/sys/parallel.h"

#include <algorithm>
#include <cmath>

namespace history {

namespace {

namespace num = platform::numbers;
using customers::ArrayLayout;

// All computed values pass here: non-finite means overflow.
class Guard {
public:
    double operator()(double value)
    {
        finite_ = finite_ && std::isfinite(value);
        return value;
    }
    // The value as its general text reads back.
    double stored(double value) { return num::round15((*this)(value)); }
    QString text(double value) { return num::general((*this)(value)); }
    QString fixed(double value, int decimals) { return num::fixed((*this)(value), decimals); }
    bool ok() const { return finite_; }

private:
    bool finite_ = true;
};

// First point of greatest power, compared as texts read
// back. round15 keeps order, and products > 2e-14 apart
// never read back equal: only closer ones are rounded.
class GreatestPower {
public:
    void offer(double product, int p)
    {
        if (!(product > greatest_))
            return;
        const bool greater = (greatest_ > 0 && product > greatest_ * (1 + 2e-14)) ||
                             num::round15(product) > num::round15(greatest_);
        greatest_ = product;
        if (greater)
            at_ = p;
    }
    int at() const { return at_; }
    // As its text reads back; 0 when no power is above 0.
    double power(Guard& guard) const { return at_ < 0 ? 0 : guard.stored(greatest_); }

private:
    double greatest_ = 0;
    int at_ = -1;
};

// From the view's stored texts.
QString fillFactor(const FieldTexts& fields, Guard& guard)
{
    const double product = guard(num::val(fields[MeasRecord::Voc]) * num::val(fields[MeasRecord::Isc]));
    if (product == 0)
        return QStringLiteral("--");
    return guard.fixed(num::val(fields[MeasRecord::Pmax]) / product, 2);
}

// Emptied for `n` appended points; an earlier load's room
// is kept, nothing filled only to be overwritten.
void startView(CorrectedView& view, const FieldTexts& fields, int n)
{
    view.fields = fields;
    view.voltage.clear();
    view.current.clear();
    view.voltage.reserve(std::size_t(n));
    view.current.reserve(std::size_t(n));
}

// The overflow fallback: a view as read.
void keepAsRead(const MeasRecord& record, int n, CorrectedView& view)
{
    startView(view, record.fields, n);
    for (int p = 0; p < n; ++p) {
        view.voltage.push_back(record.pointValue(MeasRecord::RowVoltage, p));
        view.current.push_back(record.pointValue(MeasRecord::RowCurrent, p));
    }
}

// An unreadable file's empty record: its "" irradiance reads
// 0, but it must not make the view change refuse the others.
bool nothingRead(const MeasRecord& record)
{
    return record.storedPoints(MeasRecord::RowVoltage) == 0 && record.storedPoints(MeasRecord::RowCurrent) == 0 &&
           std::all_of(record.fields.begin(), record.fields.end(), [](const QString& f) { return f.isEmpty(); });
}

// Call in list order: a block without a named row keeps the
// previous one's counts. Sets the readiness flags.
StringData prepare(const MeasRecord& record, const ArrayLayout& layout, StringCounts& counts, MeasSet& set)
{
    using R = MeasRecord;
    // A measurement without points sets none of these flags.
    const bool flagged = record.pointCount() >= 1 && !nothingRead(record);
    const StringData string = stringOf(record, layout, counts, flagged, set);
    const double irradiance = record.value(R::Irradiance);
    if (flagged &&
        (record.value(R::TempSensor) == 2 || record.value(R::IrrSensor) == 2 || record[R::CellTemp] == "-----" ||
         record[R::Irradiance] == "-----" || irradiance <= 0)) // 0 or below is no irradiance either
        set.IrrTempMissing = true;
    if (string.valid && string.gammaMissing)
        set.PmTempMissing = true;
    return string;
}

// False on overflow (views then as read). Touches only `m`,
// so measurements are corrected in parallel.
bool correct(Measurement& m, const StringData& string)
{
    using R = MeasRecord;
    const MeasRecord& record = m.record;
    CorrectedView& norm = m.normalised;
    CorrectedView& stc = m.standard;
    const int n = record.pointCount();
    const double irradiance = record.value(R::Irradiance);
    const double g1 = irradiance > 0 ? irradiance : 1;
    const double g2 = irradiance != 0 ? irradiance : 1000;
    const double t = record.value(R::CellTemp);

    Guard guard;
    startView(norm, record.fields, n);
    startView(stc, record.fields, n);

    // Terms common to every point, computed as the equation
    // would, in the same order.
    const double isc = record.value(R::Isc);
    const double dt = 25 - t;
    const double addNorm = (1000 / g1 - 1) * isc;
    const double addIrr = (1000 / g2 - 1) * isc;
    const double addTemp = dt * string.alpha;
    const double shiftTemp = dt * string.beta;
    // View 1 voltages of a valid string: scaled after the
    // power search, here in the same pass.
    const double f = string.valid ? 0.95 * string.gamma * (t - 25) : 0;
    GreatestPower greatest1, greatest2;
    for (int p = 0; p < n; ++p) {
        const double v1 = record.pointValue(R::RowVoltage, p);
        const double i1 = record.pointValue(R::RowCurrent, p);

        const double iN = guard.stored(i1 + addNorm);
        const double vN = num::round15(v1);
        greatest1.offer(vN * iN, p);
        norm.voltage.push_back(f != 0 ? guard.stored(vN - vN * f) : vN); // else v - v x f is v
        norm.current.push_back(iN);

        const double iS = guard.stored(i1 + addIrr + addTemp);
        const double vS = guard.stored(v1 + shiftTemp - (iS - i1) * string.rs - iS * string.k * dt);
        stc.voltage.push_back(vS);
        stc.current.push_back(iS);
        greatest2.offer(vS * iS, p);
    }
    const int at1 = greatest1.at(), at2 = greatest2.at();
    const double best1 = greatest1.power(guard), best2 = greatest2.power(guard);
    if (at1 >= 0) { // scaled voltages only for a valid string, whose Vpm is replaced below
        norm.fields[R::Vpm] = num::general(norm.voltage[at1]);
        norm.fields[R::Ipm] = num::general(norm.current[at1]);
    }
    if (at2 >= 0) {
        stc.fields[R::Vpm] = num::general(stc.voltage[at2]);
        stc.fields[R::Ipm] = num::general(stc.current[at2]);
    }

    // View 1's totals.
    norm.fields[R::Isc] = guard.text(record.value(R::Isc) * (1000 / g1));
    if (string.valid) {
        norm.fields[R::Pmax] = guard.fixed(string.pnom * string.gamma * dt + best1, 2);
        const double voc = record.value(R::Voc);
        const double vpm = record.value(R::Vpm);
        norm.fields[R::Voc] = guard.text(voc - voc * f);
        norm.fields[R::Vpm] = guard.text(vpm - vpm * f);
    } else {
        norm.fields[R::Pmax] = guard.fixed(best1, 2);
    }
    norm.fields[R::FillFactor] = fillFactor(norm.fields, guard);

    // View 2's totals.
    stc.fields[R::Pmax] = guard.fixed(best2, 0);
    const double isc1 = num::val(stc.fields[R::Isc]);
    const double isc2 = guard.stored(isc1 + (1000 / g2 - 1) * isc1 + dt * string.alpha);
    stc.fields[R::Isc] = num::general(isc2);
    if (const auto voc = standardVoc(stc.voltage, stc.current)) {
        stc.fields[R::Voc] = guard.text(*voc);
    } else {
        const double voc1 = num::val(stc.fields[R::Voc]);
        stc.fields[R::Voc] = guard.text(voc1 + dt * string.beta - (isc2 - isc1) * string.rs - isc2 * string.k * dt);
    }
    stc.fields[R::FillFactor] = fillFactor(stc.fields, guard);

    if (guard.ok())
        return true;
    keepAsRead(record, n, norm);
    keepAsRead(record, n, stc);
    return false;
}

} // namespace

std::optional<double> standardVoc(const std::vector<double>& voltage, const std::vector<double>& current)
{
    const int n = int(std::min(voltage.size(), current.size()));
    if (n < 2)
        return std::nullopt;
    const int m = int(std::max_element(voltage.begin(), voltage.begin() + n) - voltage.begin());
    const auto through = [&](int a, int b) {
        const double drop = current[a] - current[b];
        if (!std::isfinite(drop)) // an overflow, for the caller to see
            return drop;
        return voltage[a] + (voltage[b] - voltage[a]) * current[a] / drop;
    };
    for (int p = 0; p + 1 <= m; ++p)
        if (current[p] > 0 && current[p + 1] <= 0)
            return through(p, p + 1);
    if (current[m] > 0)
        for (int q = m - 1; q >= 0; --q)
            if (current[q] > current[m])
                return through(q, m);
    return std::nullopt;
}

std::vector<int> MeasDataCorrect(MeasSet& set, const ArrayLayout& layout)
{
    set.PmTempMissing = false;
    set.StcCoefMissing = false;
    set.IrrTempMissing = false;
    set.ArrayMissing = {false, false};
    set.ArrayValueUnread.reset();
    set.IrrTempMissingFirst = 0;
    set.ArrayMissingFirst = {};

    const int count = std::min(int(set.MeasCount), int(set.measurements.size()));
    std::vector<StringData> strings;
    strings.reserve(std::size_t(count));
    StringCounts counts;
    const auto noteFirst = [](bool raised, std::int32_t& first, int element) {
        if (raised && first == 0)
            first = element;
    };
    for (int i = 0; i < count; ++i) {
        strings.push_back(prepare(set.measurements[std::size_t(i)].record, layout, counts, set));
        noteFirst(set.IrrTempMissing, set.IrrTempMissingFirst, i + 1);
        for (std::size_t k = 0; k < 2; ++k)
            noteFirst(set.ArrayMissing[k], set.ArrayMissingFirst[k], i + 1);
    }
    std::vector<char> corrected(std::size_t(count), 0);
    platform::sys::parallelFor(count, [&](int i) {
        corrected[std::size_t(i)] = correct(set.measurements[std::size_t(i)], strings[std::size_t(i)]);
    });
    std::vector<int> overflowed;
    for (int i = 0; i < count; ++i)
        if (!corrected[std::size_t(i)])
            overflowed.push_back(i + 1);

    // Element 0 of every variant.
    CombinedRecord empty;
    for (int f : CombinedDashFields)
        empty.fields[f] = QStringLiteral("--");
    set.combined = {empty, empty, empty};
    set.shown = Measured;
    set.shownCombined = empty;
    return overflowed;
}

} // namespace history
