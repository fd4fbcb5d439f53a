#pragma once
// The measurement table of the printed sheets: the sixteen columns of each column set, left to
// right, with their widths in twips. Page 1 and the curve sheet lay it out from different corners.
#include "report/core/preview_columns.h"

#include <vector>

namespace report::print {

const std::vector<TableColumn>& sheetColumns(bool columnSetA);

// The text number of a column's header on paper.
int sheetTitleText(ReportColumn column);

} // namespace report::print
