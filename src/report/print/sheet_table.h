#pragma once
// The measurement table of a printed sheet: the header row LblTitle (no element 12), one array of
// 20 cells per column, and beside the rows the swatch pair of each curve under the legend headings
// "IV" and "PV". The window holds the controls; this names them, lays them out and fills the rows
// of the listed records, with the line naming their instruments.
#include "history/core/meas_set.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "report/core/report_row.h"
#include "report/core/report_sources.h"
#include "services/program_basics.h"

#include <array>
#include <vector>

namespace platform::ui {
class Container;
}

namespace report::print {

inline constexpr int SheetRows = 20;
inline constexpr int SheetRowHeight = 195;
// The legend's headings over the swatch columns.
enum LegendHeading : int { IvHeading = 0, PvHeading = 1 };

struct SheetTable {
    using Labels = platform::ui::ControlArray<platform::ui::Label>;
    using Swatches = platform::ui::ControlArray<platform::ui::PictureBox>;
    Labels& LblTitle;
    std::array<Labels*, ReportColumns> cells; // by column
    Swatches& PicIV;
    Swatches& PicPV;
    Labels& LblLineTitle; // indexed by LegendHeading

    Labels& column(ReportColumn c) const { return *cells[std::size_t(c)]; }
};

// Makes the table on `parent` as designed: column set B from (left, top), the columns only set A
// shows parked at `parkLeft`, `parkTop`, and the legend from `legendLeft` (the P-V column first).
void designSheetTable(const SheetTable& table, platform::ui::Container& parent, int left, int top, int parkLeft,
                      int parkTop, int legendLeft);

// Shows the set's sixteen columns side by side from (left, top), the rows under the headers, and
// hides the other three. It never makes a label visible.
void layOutSheetTable(const SheetTable& table, bool columnSetA, int left, int top);

// Row k shows listed record `shown.first + k` of `set`, for the `shown.rows` rows; the judgement
// columns are shown when `judgementShown` (the data-view page's box clear). `instruments` names
// the instruments of those rows.
void fillSheetRows(services::ProgramBasics& basics, const history::MeasSet& set, bool judgementShown,
                   const SheetTable& table, platform::ui::Label& judgementNote, platform::ui::Label& instruments,
                   const std::vector<int>& listed, const TableListing& shown);

} // namespace report::print
