#pragma once
// How a heading or cell of a report's measurement table looks, on the preview and on the printed
// sheets alike.
#include <QFontMetricsF>
#include <QString>
#include <cstdint>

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

// For a name of any length, the measuring point: what fits `room` at the cell's own size, cut at
// a character, with the whole name in the cell's tooltip when it is cut. Such a cell is designed
// not to shrink.
void showCut(platform::ui::Label& cell, const QString& text, const CellRoom& room);

} // namespace report
