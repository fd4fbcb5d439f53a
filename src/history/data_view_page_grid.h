#pragma once
// What the two measurement lists share: their centred column layout and the header rule.
#include "platform/grid/list_grid.h"

#include <QString>
#include <vector>

namespace history {

// A format string of centred columns, each as wide as the given number of blanks.
QString centredFormat(const std::vector<int>& blanks);

// An empty list: the header row alone, laid out by `format`, with no highlighted selection.
void prepareEmptyList(platform::grid::ListGrid& grid, const QString& format);

// Puts `texts` into the header cells from column 0 on, each centred, through the current cell.
void setHeaderRow(platform::grid::ListGrid& grid, const std::vector<QString>& texts);

} // namespace history
