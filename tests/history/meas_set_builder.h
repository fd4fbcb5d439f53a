/*
 * Builds measurement records, measurement sets and array layouts in memory, without any files.
 * record() lays a field list and point texts over fixed defaults, and ownCurve() makes such a list
 * for a record with its own number of points. set() wraps finished records into a
 * history::MeasSet, and selected() does the same and then ticks some of them. layout() fills a
 * customer's array layout block by block.
 */
#pragma once
// Measurement sets built from field and point texts.
#include "customers/core/customer_model.h"
#include "history/core/meas_set.h"
#include "support/qstring_printer.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace test_meas {

using instrument::MeasRecord;
using Fields = std::vector<std::pair<int, QString>>;

// Version 8.6, string 1, 1000 W/m2, 25 C, working sensors;
// `fields` go over it. Point k = (volts[k], amps[k]).
inline MeasRecord record(const Fields& fields, const std::vector<QString>& volts = {},
                         const std::vector<QString>& amps = {})
{
    MeasRecord r;
    r[MeasRecord::Code] = "0001-01-01";
    r[MeasRecord::Version] = "8.6";
    r[MeasRecord::TempSensor] = "1";
    r[MeasRecord::IrrSensor] = "1";
    r[MeasRecord::Irradiance] = "1000";
    r[MeasRecord::CellTemp] = "25";
    // Applied after the defaults so that they win; of two pairs for the same field the later one
    // holds.
    for (const auto& [field, text] : fields)
        r[field] = text;
    // The two rows are filled separately, each to its own length, so a test may give volts without
    // amps.
    for (int k = 0; k < int(volts.size()); ++k)
        r.setPoint(MeasRecord::RowVoltage, k, volts[k]);
    for (int k = 0; k < int(amps.size()); ++k)
        r.setPoint(MeasRecord::RowCurrent, k, amps[k]);
    return r;
}

// Nothing selected.
inline history::MeasSet set(std::vector<MeasRecord> records)
{
    history::MeasSet s;
    for (MeasRecord& r : records)
        s.measurements.push_back({std::move(r), {}, {}});
    s.MeasCount = int(s.measurements.size());
    // One element more than there are measurements: element 0 is the totals row, and
    // measurements[k] has element k + 1.
    s.MeasSel.assign(s.MeasCount + 1, 0);
    s.MeasShow.assign(s.MeasCount + 1, false);
    return s;
}

// Version 99 with PointTotal = `points`, then `more`.
inline Fields ownCurve(int points, const Fields& more = {})
{
    Fields fields{{MeasRecord::Version, "99"}, {MeasRecord::PointTotal, QString::number(points)}};
    // Put last, so a Version or PointTotal in `more` replaces the one above when record() applies
    // the list.
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

inline history::MeasSet selected(std::vector<MeasRecord> records, std::initializer_list<int> elements)
{
    history::MeasSet s = set(std::move(records));
    // Elements as in MeasSel, so 1 is the first record; none may exceed MeasCount, as the index is
    // not checked. MeasShow stays false.
    for (int k : elements)
        s.MeasSel[std::size_t(k)] = 1;
    return s;
}

// Block b is string b + 1: coefficients and one named row.
struct Block {
    int b = 0;
    QString alpha = "0.004", beta = "-0.5", rs = "0.6", k = "0.002", pmTempCoef = "-0.4", totalPm = "3000";
    QString model = "M1", series = "1", parallel = "1";
};

inline customers::ArrayLayout layout(std::initializer_list<Block> blocks)
{
    customers::ArrayLayout l;
    for (const Block& block : blocks) {
        l.Alpha[block.b] = block.alpha;
        l.Beta[block.b] = block.beta;
        l.Rs[block.b] = block.rs;
        l.K[block.b] = block.k;
        l.PmTempCoef[block.b] = block.pmTempCoef;
        l.StringTotalPm[block.b] = block.totalPm;
        // The block's first row; its other rows are left as the layout creates them.
        auto& row = l.Row[customers::RowsPerBlock * block.b];
        row.Model = block.model;
        row.Series = block.series;
        row.Parallel = block.parallel;
    }
    return l;
}

} // namespace test_meas
