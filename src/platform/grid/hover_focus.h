#pragma once
// The list grids take the keyboard focus when the mouse really moves over them while the
// program's window is in front, so that the wheel scrolls the list under the pointer.
#include <cstdint>

namespace platform::grid {

class ListGrid;

// A mouse move over `grid` to (x, y) in twips; the position is kept in whole twips in
// (mouseX, mouseY), the grid's last position.
void followMouse(ListGrid& grid, float x, float y, std::int32_t& mouseX, std::int32_t& mouseY);

} // namespace platform::grid
