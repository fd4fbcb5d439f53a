#pragma once
// The preview's measurement table: its columns in the order of each column set, their widths
// in twips, and the header that heads each.
#include "report/core/report_row.h"

#include <vector>

namespace report {

// The header label of a column: LblTitle 0 to 11, then 13 to 19 (there is no header 12).
constexpr int tableTitle(ReportColumn column) { return column < Rating ? column : column + 1; }

// The text number of a column's header.
int tableTitleText(ReportColumn column);

struct TableColumn {
    ReportColumn column;
    int width;
};

// The sixteen columns of set A (air temperature, soiling, tilt) or set B (Vpm, Ipm, resistance),
// left to right; both span 540 to 13935 twips.
const std::vector<TableColumn>& previewColumns(bool columnSetA);
inline constexpr int TableLeft = 540;
// The three columns a set leaves out, in column order.
std::vector<ReportColumn> columnsLeftOut(const std::vector<TableColumn>& shown);
inline std::vector<ReportColumn> hiddenColumns(bool columnSetA) { return columnsLeftOut(previewColumns(columnSetA)); }

} // namespace report
