#pragma once
// The logo the report shows until the user chooses a picture of their own: 150 x 30 pixels.
#include <QPixmap>

namespace report {

QPixmap builtInLogo();

} // namespace report
