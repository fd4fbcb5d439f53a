#pragma once
// Where a report's logo stands, clear of the title.
#include <QRectF>
#include <QSizeF>

namespace platform::ui {
class Label;
}

namespace report {

// Twips in from the window's outer right edge.
inline constexpr int LogoInset = 150;
int logoLeft(int windowOuterWidth, int logoWidth);

inline constexpr int LogoTitleGap = 150;

// Twips; the caption text's end, not its label's.
double titleTextRight(const platform::ui::Label& title, double textWidth);

// Twips, from the gap past the title (not left of `leftmost`)
// to the inset. At least 1 x 1, so a picture always fits.
QRectF logoRoomBesideTitle(double titleRight, double leftmost, double windowOuterWidth, double top, double bottom);

// Twips, measured in the paper's font.
double printedTitleRight(const platform::ui::Label& title);

// Shrunk to fit with proportions kept, never enlarged;
// aligned to the room's top right.
QRectF logoPlace(QSizeF logo, const QRectF& room);

} // namespace report
