/*
 * Asks Qt which of this application's windows is active.
 */
#include "platform/grid/foreground_window.h"

#include <QApplication>

namespace platform::grid {

const QWidget* foregroundWindow() { return QApplication::activeWindow(); }

} // namespace platform::grid
