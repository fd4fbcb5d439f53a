#pragma once
// A measurement as a report table row.
#include "history/core/meas_list_row.h"

#include <QString>
#include <array>

namespace report {

enum ReportColumn {
    Date,
    Time,
    Code,
    Point,
    Pm,
    Voc,
    Isc,
    CellTemp,
    AirTemp,
    Irradiance,
    Soiling,
    Tilt,
    Rating,
    JudgePercent,
    Verdict,
    FillFactor,
    Vpm,
    Ipm,
    Resistance,
    ReportColumns
};
using ReportCells = std::array<QString, ReportColumns>;

// Codes "A"-"J" (any case) and "z": no air temp, soiling or tilt;
// one judgement percentage from version 8.31 on.
bool isGroupL(const QString& modelCode);

// Numbers in the record's version and model patterns; "--" and ""
// as stored. A combined row keeps voltages and currents as the
// totals wrote them, like the measurement list.
ReportCells reportRow(const history::FieldTexts& fields, bool combinedRow, bool judgementShown,
                      const history::RowTexts& texts);

} // namespace report
