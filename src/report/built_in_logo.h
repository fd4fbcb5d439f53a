#pragma once
// The report's logo: the picture shown until the user chooses one of their own (150 x 30 pixels),
// and the rule every window that shows a logo places it by.
#include <QPixmap>

namespace report {

QPixmap builtInLogo();

// The logo's right edge stands this far inside its window's outer right edge, whatever its size.
inline constexpr int LogoInset = 150;
inline int logoLeft(int windowOuterWidth, int logoWidth) { return windowOuterWidth - logoWidth - LogoInset; }

} // namespace report
