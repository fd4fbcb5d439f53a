#pragma once
// How a heading or cell of a report's measurement table looks, on the preview and on the printed
// sheets alike.
#include <cstdint>

namespace platform::ui {
class Label;
}

namespace report {

// The gothic face at `points`, framed, centred both ways on `back`; a text wider than its column
// is drawn in a smaller size, so that a value is never cut.
platform::ui::Label& tableCell(platform::ui::Label& label, double points, std::uint32_t back);

} // namespace report
