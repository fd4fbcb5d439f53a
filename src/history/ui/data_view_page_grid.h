#pragma once
// What the two measurement lists share: their centred column layout, the header rule, writing
// and painting their rows.
#include "history/core/meas_list_row.h"
#include "platform/grid/list_grid.h"
#include "platform/ui/check_box.h"
#include "platform/ui/control_array.h"

#include <QString>
#include <vector>

namespace history {

// A format string of centred columns, each as wide as the given number of blanks.
QString centredFormat(const std::vector<int>& blanks);

// An empty list: the header row alone, laid out by `format`, with no highlighted selection.
void prepareEmptyList(platform::grid::ListGrid& grid, const QString& format);

// Puts `texts` into the header cells from column 0 on, each centred, through the current cell.
void setHeaderRow(platform::grid::ListGrid& grid, const std::vector<QString>& texts);

// The cells of `row`.
void writeRow(platform::grid::ListGrid& grid, int row, const RowCells& cells);

// Every cell of `row` in the back colour `back`, its text black; the current cell moves there.
void paintRow(platform::grid::ListGrid& grid, int row, std::uint32_t back);

// Box i of `boxes` (0 to count - 1) stands level with the i-th row in view, and shows only beside a
// data row the list shows whole, when the list holds records: the boxes follow the rows, however
// many fit.
void placeRowBoxes(const platform::grid::ListGrid& grid, platform::ui::ControlArray<platform::ui::CheckBox>& boxes,
                   int count, bool hasRecords);

// Boxes 0 to count - 1 set to `value` by the page itself: `quiet` is raised meanwhile, and the
// page's box handler does nothing while it is.
void setBoxesQuietly(platform::ui::ControlArray<platform::ui::CheckBox>& boxes, int count, int value, bool& quiet);

// Row element + 1 of the data-view list from element `element` of MeasData: measurement rows by
// `values`; the combined row (element 0) always as stored, since its texts are already in the
// combined record's own patterns, so it reads the same after a load, a view change or an edit.
void fillMeasRow(platform::grid::ListGrid& grid, const MeasSet& set, int element, ValueColumns values,
                 bool judgementShown, const RowTexts& texts);
// Rows 1 to MeasCount + 1 the same way.
void fillMeasRows(platform::grid::ListGrid& grid, const MeasSet& set, ValueColumns values, bool judgementShown,
                  const RowTexts& texts);

} // namespace history
