#pragma once
// One measurement as a row of the report's measurement table: the cell texts of its 19 columns.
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

// Model codes "A" to "J" (either case) and "z": no air temperature, soiling or tilt, one judgement
// percentage from version 8.31 on.
bool isGroupL(const QString& modelCode);

// Numbers in the patterns of the record's version and model; a cell that holds no number ("--",
// "") shows its text as stored. The combined record (`combinedRow`) shows its voltages and
// currents as the totals wrote them, as the measurement list does. The judgement cells are
// empty unless `judgementShown`.
ReportCells reportRow(const history::FieldTexts& fields, bool combinedRow, bool judgementShown,
                      const history::RowTexts& texts);

} // namespace report
