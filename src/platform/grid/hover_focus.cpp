/*
 * Gives a grid the focus when the pointer has moved since the last call and the grid's window is
 * in front.
 */
#include "platform/grid/hover_focus.h"

#include "platform/grid/foreground_window.h"
#include "platform/grid/list_grid.h"

#include <QWidget>
#include <cmath>

namespace platform::grid {

void followMouse(ListGrid& grid, float x, float y, std::int32_t& mouseX, std::int32_t& mouseY)
{
    const auto twipsX = std::int32_t(std::nearbyint(x));
    const auto twipsY = std::int32_t(std::nearbyint(y));
    // Same spot: window activation, not the user.
    if ((twipsX != mouseX || twipsY != mouseY) && foregroundWindow() == grid.widget()->window())
        grid.SetFocus();
    // Noted even when the focus stayed put, so that coming to the front later does not look like a
    // move.
    mouseX = twipsX;
    mouseY = twipsY;
}

} // namespace platform::grid
