#pragma once
// A printed sheet's measurement table.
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
// Headings over the swatch columns.
enum LegendHeading : int { IvHeading = 0, PvHeading = 1 };

struct SheetTable {
    using Labels = platform::ui::ControlArray<platform::ui::Label>;
    using Swatches = platform::ui::ControlArray<platform::ui::PictureBox>;
    Labels& LblTitle; // no element 12
    std::array<Labels*, ReportColumns> cells; // by column
    Swatches& PicIV;
    Swatches& PicPV;
    Labels& LblLineTitle; // indexed by LegendHeading

    Labels& column(ReportColumn c) const { return *cells[std::size_t(c)]; }
};

// Set B from (left, top); set A's own columns parked at
// (parkLeft, parkTop); the legend, P-V column first, at legendLeft.
void designSheetTable(const SheetTable& table, platform::ui::Container& parent, int left, int top, int parkLeft,
                      int parkTop, int legendLeft);

// Hides the set's other three; never shows a label.
void layOutSheetTable(const SheetTable& table, bool columnSetA, int left, int top);

// Row k shows listed record `shown.first + k`. `judgementShown`
// is the data-view page's box clear.
void fillSheetRows(services::ProgramBasics& basics, const history::MeasSet& set, bool judgementShown,
                   const SheetTable& table, platform::ui::Label& judgementNote, platform::ui::Label& instruments,
                   const std::vector<int>& listed, const TableListing& shown);

} // namespace report::print
