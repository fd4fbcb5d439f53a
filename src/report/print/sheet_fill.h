#pragma once
// The fill the printed sheets with a measurement table share: the rows of the marked records,
// the line naming their instruments, and the chart of every marked record.
#include "platform/ui/label.h"
#include "report/print/page_chart.h"
#include "report/print/sheet_table.h"

#include <vector>

class Program;

namespace report::print {

// Every cell of the 20 rows, the columns the sheet hides included.
void clearSheetRows(const SheetTable& table);

// Row n shows marked record n, for the first 20 of `marked` (the selection may hold more); the
// judgement columns follow the data-view page's box. `instruments` names the instruments of
// those rows.
void fillSheetRows(Program& program, const SheetTable& table, platform::ui::Label& judgementNote,
                   platform::ui::Label& instruments, const std::vector<int>& marked);

// Curve n for marked record n, for all of them, on a chart that keeps nothing of an earlier
// fill; then the drawing is frozen as the picture's background.
void drawSheetChart(PageChart& chart, const std::vector<int>& marked);

} // namespace report::print
