#pragma once
// The report's logo: the picture shown until the user chooses one of their own (150 x 30 pixels).
#include <QPixmap>

namespace report {

QPixmap builtInLogo();

} // namespace report
