#pragma once
// The fill the printed sheets with a measurement table share: the rows of the listed records and
// the line naming their instruments.
#include "history/core/meas_set.h"
#include "platform/ui/label.h"
#include "report/core/report_sources.h"
#include "report/print/sheet_table.h"
#include "services/program_basics.h"

#include <vector>

namespace report::print {

// Row k shows listed record `shown.first + k` of `set`, for the `shown.rows` rows; the judgement
// columns are shown when `judgementShown` (the data-view page's box clear). `instruments` names
// the instruments of those rows.
void fillSheetRows(services::ProgramBasics& basics, const history::MeasSet& set, bool judgementShown,
                   const SheetTable& table, platform::ui::Label& judgementNote, platform::ui::Label& instruments,
                   const std::vector<int>& listed, const TableListing& shown);

} // namespace report::print
