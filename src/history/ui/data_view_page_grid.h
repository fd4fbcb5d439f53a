#pragma once
// What the two measurement lists share.
#include "history/core/meas_list_row.h"
#include "platform/grid/list_grid.h"
#include "platform/ui/check_box.h"
#include "platform/ui/control_array.h"

#include <QString>
#include <vector>

namespace history {

// Centred columns, each as wide as its count of blanks.
QString centredFormat(const std::vector<int>& blanks);

// The header row alone; no highlighted selection.
void prepareEmptyList(platform::grid::ListGrid& grid, const QString& format);

// Each centred; moves the current cell.
void setHeaderRow(platform::grid::ListGrid& grid, const std::vector<QString>& texts);

void writeRow(platform::grid::ListGrid& grid, int row, const RowCells& cells);

// Text black; the current cell moves there.
void paintRow(platform::grid::ListGrid& grid, int row, std::uint32_t back);

// Box i stands level with the i-th row in view, shown
// only beside a whole data row when there are records.
void placeRowBoxes(const platform::grid::ListGrid& grid, platform::ui::ControlArray<platform::ui::CheckBox>& boxes,
                   int count, bool hasRecords);

// `quiet` is raised meanwhile: the box handler skips.
void setBoxesQuietly(platform::ui::ControlArray<platform::ui::CheckBox>& boxes, int count, int value, bool& quiet);

// Row element + 1. The combined row (element 0) keeps
// its stored texts, so nothing reformats it.
void fillMeasRow(platform::grid::ListGrid& grid, const MeasSet& set, int element, ValueColumns values,
                 bool judgementShown, const RowTexts& texts);
// Rows 1 to MeasCount + 1 the same way.
void fillMeasRows(platform::grid::ListGrid& grid, const MeasSet& set, ValueColumns values, bool judgementShown,
                  const RowTexts& texts);

} // namespace history
