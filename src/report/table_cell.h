#pragma once
// How a heading or cell of a report's measurement table looks and what a row shows, on the
// preview and on the printed sheets alike; the judgement columns shown or hidden.
#include "platform/ui/control_array.h"
#include "report/core/report_row.h"

#include <QFontMetricsF>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform::ui {
class Label;
}

namespace report {

// The gothic face at `points`, framed, centred both ways on `back`; a text wider than its column
// is drawn in a smaller size, so that a value is never cut.
platform::ui::Label& tableCell(platform::ui::Label& label, double points, std::uint32_t back);

// The room a cut text has in a cell: its font's measure and the width between the cell's edges,
// in the units the cell is drawn in.
struct CellRoom {
    QFontMetricsF metrics;
    qreal width;
};
// The cell's room on screen, in pixels.
CellRoom screenRoom(const platform::ui::Label& cell);

// One row of a measurement table, `cellOf` giving the row's cell of each column: every cell shows
// its text. The measuring point, a name of any length, shows what fits the room `roomOf` gives its
// cell at the cell's own size, cut at a character, with the whole name in the cell's tooltip when
// it is cut; that cell is designed not to shrink.
void showRowCells(const std::function<platform::ui::Label&(ReportColumn)>& cellOf, const ReportCells& cells,
                  CellRoom (*roomOf)(const platform::ui::Label&));

// The judgement columns with the note that explains them: hidden columns lose their headers too;
// the cells are the rows' own.
void showJudgementColumns(platform::ui::Label& note, platform::ui::ControlArray<platform::ui::Label>& titles,
                          bool shown);

} // namespace report
