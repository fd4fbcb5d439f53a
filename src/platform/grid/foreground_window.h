#pragma once
// The front window; null under another program.
class QWidget;

namespace platform::grid {

const QWidget* foregroundWindow();

} // namespace platform::grid
