#pragma once
// Preview table columns, widths in twips.
#include "report/core/report_row.h"

#include <vector>

namespace report {

// LblTitle index: 0 to 11, then 13 to 19 (no label 12).
constexpr int tableTitle(ReportColumn column) { return column < Rating ? column : column + 1; }

int tableTitleText(ReportColumn column);

struct TableColumn {
    ReportColumn column;
    int width;
};

// Set A has air temp, soiling, tilt; set B Vpm, Ipm, resistance.
// Both span 540 to 13935 twips.
const std::vector<TableColumn>& previewColumns(bool columnSetA);
inline constexpr int TableLeft = 540;
// Three per set, in column order.
std::vector<ReportColumn> columnsLeftOut(const std::vector<TableColumn>& shown);
inline std::vector<ReportColumn> hiddenColumns(bool columnSetA) { return columnsLeftOut(previewColumns(columnSetA)); }

} // namespace report
