/*
 * Supplies the chart benchmarks with generated measurements, a minimal chart to compare against
 * and a counter of paint events. markAllCurves fills a MeasSet with records from curveMeasurement
 * and marks them as selected; plainChart then reads those records back through pointNumber and
 * draws them. The records hold their points as text, so the plain chart also pays for turning text
 * into numbers.
 */
#pragma once
// What the chart benchmarks share.
#include "history/core/meas_set.h"
#include "instrument/core/meas_record.h"
#include "platform/numbers/number_text.h"
#include "platform/ui/colour.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

namespace bench {

inline constexpr int CurvePoints = instrument::MeasRecord::MaxPoints;
inline constexpr int CurvePen = 2;

// About 400 V and 9 A, varying; voltages rise 0 to Voc.
inline instrument::MeasRecord curveMeasurement(int n)
{
    using instrument::MeasRecord;
    using platform::numbers::fixed;
    // Current runs from 8.6 to 9.2 in a cycle of 17 and voltage from 385 to 415 in a cycle of 23,
    // so a pair of values comes back only after 391 measurements.
    const double isc = 8.6 + 0.6 * (n % 17) / 16.0;
    const double voc = 385.0 + 30.0 * (n % 23) / 22.0;
    const double thermal = voc / 22; // the knee's sharpness
    // Chosen so that the current falls to zero exactly at voc. The ratio voc / thermal is 22 for
    // every curve, so they all share one shape at different scales.
    const double saturation = isc / std::expm1(voc / thermal);

    MeasRecord record;
    record[MeasRecord::Version] = QStringLiteral("99");
    record[MeasRecord::PointTotal] = QString::number(CurvePoints);
    record[MeasRecord::Code] = QStringLiteral("0001-01-%1").arg(n % 100, 2, 10, QLatin1Char('0'));
    record[MeasRecord::Date] = QStringLiteral("25/06/30");
    // n counts seconds from ten o'clock, which gives each measurement its own time: 799 becomes
    // 10:13:19.
    record[MeasRecord::Time] = QStringLiteral("%1:%2:%3")
                                   .arg(10 + n / 3600, 2, 10, QLatin1Char('0'))
                                   .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                                   .arg(n % 60, 2, 10, QLatin1Char('0'));
    record[MeasRecord::TempSensor] = QStringLiteral("1");
    record[MeasRecord::CellTemp] = QStringLiteral("40");
    record[MeasRecord::IrrSensor] = QStringLiteral("1");
    record[MeasRecord::Irradiance] = QStringLiteral("850");
    record[MeasRecord::Voc] = fixed(voc, 1);
    record[MeasRecord::Isc] = fixed(isc, 3);
    record[MeasRecord::ModelCode] = QStringLiteral("0");
    record.reservePoints(CurvePoints);
    double pmax = 0, vpm = 0, ipm = 0;
    for (int k = 0; k < CurvePoints; ++k) {
        // Dividing by one less than the number of points puts the first at 0 and the last at voc.
        const double v = voc * k / (CurvePoints - 1);
        // Rounding can leave a tiny negative current at voc, which max turns into zero.
        const double i = std::max(0.0, isc - saturation * std::expm1(v / thermal));
        record.setPoint(MeasRecord::RowVoltage, k, fixed(v, 1));
        record.setPoint(MeasRecord::RowCurrent, k, fixed(i, 3));
        // The peak is taken from the unrounded values; on a tie the lower voltage stays.
        if (v * i > pmax)
            pmax = v * i, vpm = v, ipm = i;
    }
    // Power is stored in thousands, so 3000 is written as 3.000.
    record[MeasRecord::Pmax] = fixed(pmax / 1000, 3);
    record[MeasRecord::Vpm] = fixed(vpm, 1);
    record[MeasRecord::Ipm] = fixed(ipm, 3);
    return record;
}

// `count` marked measurements, the combined record not.
inline void markAllCurves(history::MeasSet& set, int count)
{
    set.measurements.resize(std::size_t(count));
    for (int n = 0; n < count; ++n)
        set.measurements[std::size_t(n)].record = curveMeasurement(n);
    set.MeasCount = count;
    // MeasSel has one entry more than measurements, because index 0 belongs to the combined
    // record: measurements[0] is marked by MeasSel[1].
    set.MeasSel.assign(std::size_t(count) + 1, 1);
    set.MeasSel[0] = 0;
    set.shown = history::Measured;
}

inline double pointNumber(const instrument::MeasRecord& record, int row, int k)
{
    char text[instrument::MeasRecord::InlinePointBytes];
    // The usual path copies the text into a local buffer; a negative size means it could not be
    // had that way, and the point is fetched through point() instead. The length comes from size,
    // so no terminating zero is needed.
    const int size = record.inlinePoint(row, k, text);
    if (size < 0)
        return platform::numbers::val(record.point(row, k));
    return platform::numbers::val(std::string_view(text, std::size_t(size)));
}

// Reads every point once, then draws I-V and P-V
// polylines scaled to `image`.
inline void plainChart(const std::vector<history::Measurement>& set, QImage& image, QColor background,
                       const std::function<QPen(std::size_t measurement, bool pvCurve)>& penOf)
{
    using instrument::MeasRecord;
    std::vector<std::vector<double>> voltage(set.size()), current(set.size());
    // The maxima are taken over the whole set, so all curves share one scale. They are divisors
    // below, so a set with points needs some positive voltage, current and power.
    double vMax = 0, iMax = 0, pMax = 0;
    for (std::size_t m = 0; m < set.size(); ++m) {
        const MeasRecord& record = set[m].record;
        const int count = record.pointCount();
        voltage[m].resize(std::size_t(count));
        current[m].resize(std::size_t(count));
        for (int k = 0; k < count; ++k) {
            const double v = pointNumber(record, MeasRecord::RowVoltage, k);
            const double i = pointNumber(record, MeasRecord::RowCurrent, k);
            voltage[m][std::size_t(k)] = v;
            current[m][std::size_t(k)] = i;
            vMax = std::max(vMax, v);
            iMax = std::max(iMax, i);
            pMax = std::max(pMax, v * i);
        }
    }
    // One less than the size, so the largest value lands on the last pixel column or row.
    const double w = image.width() - 1, h = image.height() - 1;
    image.fill(background);
    QPainter painter(&image);
    QPolygonF line;
    for (std::size_t m = 0; m < set.size(); ++m) {
        const std::vector<double>& v = voltage[m];
        const std::vector<double>& i = current[m];
        // One polygon is reused for every curve and resized to the record's own point count.
        line.resize(qsizetype(v.size()));
        // Image rows count downwards, hence h minus the value: at a height of 801, half the
        // largest current is drawn at y = 400.
        for (std::size_t k = 0; k < v.size(); ++k)
            line[qsizetype(k)] = QPointF(v[k] / vMax * w, h - i[k] / iMax * h);
        painter.setPen(penOf(m, false));
        painter.drawPolyline(line);
        for (std::size_t k = 0; k < v.size(); ++k)
            line[qsizetype(k)] = QPointF(v[k] / vMax * w, h - v[k] * i[k] / pMax * h);
        painter.setPen(penOf(m, true));
        painter.drawPolyline(line);
    }
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The base class returns false, so the paint still reaches the widget; returning true
        // would stop it from being drawn.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace bench
