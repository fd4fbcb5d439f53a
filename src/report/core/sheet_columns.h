#pragma once
// Printed table columns, widths in twips.
#include "report/core/preview_columns.h"

#include <vector>

namespace report::print {

const std::vector<TableColumn>& sheetColumns(bool columnSetA);

int sheetTitleText(ReportColumn column);

} // namespace report::print
