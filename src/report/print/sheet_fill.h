#pragma once
// The fill the printed sheets with a measurement table share: the rows of the listed records,
// the line naming their instruments, and the chart of every listed record.
#include "platform/ui/label.h"
#include "report/print/page_chart.h"
#include "report/print/sheet_table.h"

#include <vector>

class Program;

namespace report::print {

// Every cell of the 20 rows, the columns the sheet hides included.
void clearSheetRows(const SheetTable& table);

// Row n shows listed record n, for the first 20 of `listed` (the selection may hold more); the
// judgement columns follow the data-view page's box. `instruments` names the instruments of
// those rows.
void fillSheetRows(Program& program, const SheetTable& table, platform::ui::Label& judgementNote,
                   platform::ui::Label& instruments, const std::vector<int>& listed);

// Curve n for listed record n, for all of them, on a chart that keeps nothing of an earlier
// fill; then the drawing is frozen as the picture's background.
void drawSheetChart(PageChart& chart, const std::vector<int>& listed);

} // namespace report::print
