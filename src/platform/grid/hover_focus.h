#pragma once
// Grids take the focus on a real mouse move.
#include <cstdint>

namespace platform::grid {

class ListGrid;

// Only in the front window: the wheel then scrolls
// the list under the pointer. Keeps (mouseX, mouseY).
void followMouse(ListGrid& grid, float x, float y, std::int32_t& mouseX, std::int32_t& mouseY);

} // namespace platform::grid
