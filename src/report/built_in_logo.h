#pragma once
// The default report logo, 150 x 30 pixels.
#include <QPixmap>

namespace report {

QPixmap builtInLogo();

} // namespace report
