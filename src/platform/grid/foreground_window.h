#pragma once
// The window the user is working in: one of the program's windows, or null while another
// program is in front. The grids' hover focus compares it with the window that was in front
// when the main window loaded.
class QWidget;

namespace platform::grid {

const QWidget* foregroundWindow();

} // namespace platform::grid
