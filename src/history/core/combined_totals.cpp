#include "history/core/combined_totals.h"

#include "history/core/corrections.h"
#include "platform/errors.h"
#include "platform/numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace history {

namespace {

namespace num = platform::numbers;
using R = MeasRecord;
// Fields the record names only by number.
constexpr int Efficiency = R::Aux13; // conversion efficiency, %
constexpr int Area = R::Aux20;       // the area in m2 that the efficiency refers to

double finite(double value)
{
    if (!std::isfinite(value))
        platform::raiseError(platform::error::Overflow);
    return value;
}

const FieldTexts& fieldsOf(const Measurement& m, int variant)
{
    switch (variant) {
    case Normalised:
        return m.normalised.fields;
    case Standard:
        return m.standard.fields;
    default:
        return m.record.fields;
    }
}

// The instrument's "not taken"; lists show it as is.
const QString NotMeasured = QStringLiteral("-----");

// Over readings taken only: a missing one neither lowers
// the mean nor, as irradiance, raises the efficiency.
class MeasuredMean {
public:
    void add(const FieldTexts& fields, int field, int sensorField)
    {
        const std::optional<double> value = num::parseNumber(fields[field]);
        if (!value || num::val(fields[sensorField]) == 2) // "2": no sensor
            return;
        sum_ = num::round15(finite(*value + sum_));
        ++count_;
    }
    QString text(int decimals) const { return count_ == 0 ? NotMeasured : num::fixed(sum_ / count_, decimals); }

private:
    double sum_ = 0;
    int count_ = 0;
};

// Adds a corrected view's points to the sums, each read back
// from its general form; false when a sum is not finite.
bool addCurve(std::vector<double>& voltage, std::vector<double>& current, const CorrectedView& view)
{
    // Missing points add 0: those sums stay as they are.
    const int have = int(std::min({view.voltage.size(), view.current.size(), voltage.size()}));
    bool ok = true;
    for (int p = 0; p < have; ++p) {
        const double v = view.voltage[p] + voltage[p];
        const double i = view.current[p] + current[p];
        ok = ok & std::isfinite(v) & std::isfinite(i);
        voltage[p] = num::round15(v);
        current[p] = num::round15(i);
    }
    return ok;
}

// Texts as read, summed at once: one-sign values of at most
// 6 decimals, read back to 15 digits per step, give the exact
// sum while it fits 15 digits (error < half its 15th digit).
// So add them exactly in millionths; mixed signs, other text
// or over 15 digits: step by step, rounding to 15 digits.
bool addMeasuredCurves(const std::vector<const Measurement*>& selected, std::vector<double>& voltage,
                       std::vector<double>& current)
{
    constexpr std::int64_t Scale[] = {1000000, 100000, 10000, 1000, 100, 10, 1};
    constexpr std::int64_t Limit = 1000000000000000; // 15 digits
    enum : std::uint8_t { Positive = 1, Negative = 2, Other = 4 };
    const int n = int(voltage.size());
    std::vector<std::int64_t> units(2 * std::size_t(n), 0);
    std::vector<std::uint8_t> state(2 * std::size_t(n), 0);
    for (const Measurement* m : selected) {
        for (int row : {R::RowVoltage, R::RowCurrent}) {
            std::int64_t* sum = units.data() + row * n;
            std::uint8_t* seen = state.data() + row * n;
            for (int p = 0; p < n; ++p) {
                char bytes[R::InlinePointBytes];
                const int size = m->record.inlinePoint(row, p, bytes);
                if (size == 0)
                    continue; // an empty text adds 0
                const auto d = size < 0 ? std::nullopt : num::plainDecimal(std::string_view(bytes, std::size_t(size)));
                if (!d) {
                    seen[p] |= Other;
                    continue;
                }
                const std::int64_t u = d->digits * Scale[d->decimals];
                sum[p] += u;
                seen[p] |= u > 0 ? Positive : u < 0 ? Negative : 0;
            }
        }
    }
    bool ok = true;
    for (int row : {R::RowVoltage, R::RowCurrent}) {
        std::vector<double>& out = row == R::RowVoltage ? voltage : current;
        for (int p = 0; p < n; ++p) {
            const std::int64_t sum = units[std::size_t(row * n + p)];
            const std::uint8_t seen = state[std::size_t(row * n + p)];
            if (!(seen & Other) && (seen & (Positive | Negative)) != (Positive | Negative) && sum < Limit &&
                sum > -Limit) {
                out[p] = double(sum) / 1e6 + 0.0;
                continue;
            }
            double total = 0;
            for (const Measurement* m : selected) {
                total += m->record.pointValue(row, p);
                ok = ok && std::isfinite(total);
                total = num::round15(total);
            }
            out[p] = total;
        }
    }
    return ok;
}

// Marked 1 in MeasSel and holding one, in element order.
std::vector<const Measurement*> selectedMeasurements(const MeasSet& set)
{
    const int count = std::min(int(set.MeasCount), int(set.measurements.size()));
    std::vector<const Measurement*> selected;
    selected.reserve(count);
    for (int k = 1; k <= count && k < int(set.MeasSel.size()); ++k)
        if (set.MeasSel[k] == 1 && holdsMeasurement(set.measurements[k - 1]))
            selected.push_back(&set.measurements[k - 1]);
    return selected;
}

// A version 99 record may have no points: totals only.
bool hasCurve(const Measurement& m) { return m.record.pointCount() > 0; }

int pointCountOf(const std::vector<const Measurement*>& selected)
{
    int points = -1;
    for (const Measurement* m : selected)
        if (hasCurve(*m)) {
            const int own = m->record.pointCount();
            points = points < 0 ? own : std::min(points, own);
        }
    return points < 0 ? MeasRecord::ClassicPoints : points;
}

// Its version sets how the mean voltages are written.
const Measurement& firstHeld(const MeasSet& set)
{
    return *std::find_if(set.measurements.begin(), set.measurements.end(), holdsMeasurement);
}

// One variant's element 0.
void combine(const MeasSet& set, const std::vector<const Measurement*>& selected, int variant, int points,
             CombinedRecord& out)
{
    const int n = int(selected.size());

    if (n == 0) {
        out.voltage.clear();
        out.current.clear();
        out.power.clear();
        for (int f : CombinedDashFields)
            out.fields[f] = QStringLiteral("--");
        return;
    }

    // Mean over curves only: no pull towards 0.
    std::vector<const Measurement*> curves;
    std::copy_if(selected.begin(), selected.end(), std::back_inserter(curves),
                 [](const Measurement* m) { return hasCurve(*m); });
    const int curvePoints = curves.empty() ? 0 : points;
    out.voltage.assign(curvePoints, 0.0);
    out.current.assign(curvePoints, 0.0);
    out.power.assign(curvePoints, 0.0);
    bool finiteSums = true;
    if (variant == Measured)
        finiteSums = addMeasuredCurves(curves, out.voltage, out.current);
    else
        for (const Measurement* m : curves)
            finiteSums = addCurve(out.voltage, out.current, variant == Normalised ? m->normalised : m->standard) &&
                         finiteSums;
    if (!finiteSums)
        platform::raiseError(platform::error::Overflow);
    for (int p = 0; p < curvePoints; ++p) {
        const double v = num::round15(out.voltage[p] / double(curves.size()));
        out.voltage[p] = v;
        out.power[p] = num::round15(finite(v * out.current[p]));
    }

    // Each sum kept as its written text reads back.
    double pmax = 0, voc = 0, isc = 0, vpm = 0, ipm = 0, airTemp = 0, area = 0;
    int airTempCount = 0;
    MeasuredMean cellTemp, irradiance;
    const auto add = [](const FieldTexts& fields, int f, double sum) {
        return num::round15(finite(num::val(fields[f]) + sum));
    };
    for (const Measurement* m : selected) {
        const FieldTexts& fields = fieldsOf(*m, variant);
        pmax = add(fields, R::Pmax, pmax);
        voc = add(fields, R::Voc, voc);
        isc = add(fields, R::Isc, isc);
        cellTemp.add(fields, R::CellTemp, R::TempSensor);
        vpm = add(fields, R::Vpm, vpm);
        ipm = add(fields, R::Ipm, ipm);
        if (!instrument::isLetterModelCode(fields[R::ModelCode])) { // these carry no air temperature
            airTemp = add(fields, R::AirTemp, airTemp);
            ++airTempCount;
        }
        irradiance.add(fields, R::Irradiance, R::IrrSensor);
        area = add(fields, Area, area);
        out.fields[R::Version] = fields[R::Version];
    }

    // Each text is stored first; later steps read it back.
    auto& f = out.fields;
    const auto value = [&](int field) { return num::val(f[field]); };
    f[R::Pmax] = num::fixed(pmax, 2);
    const int vocDecimals = num::val(fieldsOf(firstHeld(set), variant)[R::Version]) >= 8 ? 1 : 0;
    f[R::Voc] = num::fixed(voc / n, vocDecimals);
    f[R::Vpm] = num::fixed(vpm / n, vocDecimals);
    f[R::Isc] = combinedCurrentText(isc);
    f[R::Ipm] = combinedCurrentText(ipm);
    const double vi = finite(value(R::Voc) * value(R::Isc));
    f[R::FillFactor] = vi == 0 ? QStringLiteral("--") : num::fixed(value(R::Pmax) / vi, 2);
    f[R::Rs] = QStringLiteral("--");
    f[R::Irradiance] = irradiance.text(0);
    f[R::CellTemp] = cellTemp.text(1);
    f[R::AirTemp] = airTempCount == 0 ? QStringLiteral("--") : num::fixed(airTemp / airTempCount, 1);
    f[Area] = num::general(area);
    // A missing irradiance reads 0: "Err", as for 0.
    const double areaIrradiance = finite(value(Area) * value(R::Irradiance));
    f[Efficiency] = areaIrradiance == 0 ? QStringLiteral("Err")
                                      : num::fixed(finite(value(R::Pmax) / areaIrradiance * 100), 2);
}

} // namespace

QString combinedCurrentText(double value)
{
    const QString thousandths = num::fixed(value, 3);
    return num::val(thousandths) > 99 ? num::fixed(num::val(thousandths), 1) : thousandths;
}

int combinedPointCount(const MeasSet& set) { return pointCountOf(selectedMeasurements(set)); }

void combineSelected(MeasSet& set)
{
    if (set.TotalCalcHold)
        return;
    const std::vector<const Measurement*> selected = selectedMeasurements(set);
    const int points = pointCountOf(selected);
    combine(set, selected, set.shown, points, set.shownCombined);
    combine(set, selected, Normalised, points, set.combined[Normalised]);
}

std::array<QString, 3> combinedTotals(const MeasSet& set)
{
    const FieldTexts& f = set.shownCombined.fields;
    return {f[R::Pmax], f[R::Voc], f[R::Isc]};
}

} // namespace history
