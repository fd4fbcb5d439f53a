#pragma once
// Report table cells, on screen and on paper.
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

// A too-wide text shrinks, never cut.
platform::ui::Label& tableCell(platform::ui::Label& label, double points, std::uint32_t back);

// In the units the cell is drawn in.
struct CellRoom {
    QFontMetricsF metrics;
    qreal width;
};
CellRoom screenRoom(const platform::ui::Label& cell);

// The measuring point, of any length, is cut at a character to
// fit (whole name in the tooltip); that cell does not shrink.
void showRowCells(const std::function<platform::ui::Label&(ReportColumn)>& cellOf, const ReportCells& cells,
                  CellRoom (*roomOf)(const platform::ui::Label&));

// Hiding clears the headers; row cells are left to the rows.
void showJudgementColumns(platform::ui::Label& note, platform::ui::ControlArray<platform::ui::Label>& titles,
                          bool shown);

} // namespace report
