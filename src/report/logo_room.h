#pragma once
// Where a logo stands on a report window or a printed sheet: in the top right corner, right of the
// title's text, inside the right inset, and above the line that follows. A picture is fitted into
// this room, so that a wide or tall logo never covers the title.
#include <QRectF>
#include <QSizeF>

namespace platform::ui {
class Label;
}

namespace report {

// The logo's right edge stands this far inside its window's outer right edge, whatever its size.
inline constexpr int LogoInset = 150;
int logoLeft(int windowOuterWidth, int logoWidth);

// Twips between the end of the title's text and the logo.
inline constexpr int LogoTitleGap = 150;

// Where the title's text ends, in twips, when the text is `textWidth` twips wide in the font it is
// shown in: the caption's own end, not its label's.
double titleTextRight(const platform::ui::Label& title, double textWidth);

// The room, twips: from `LogoTitleGap` past `titleRight` (never left of `leftmost`) to the logo
// inset of a window `windowOuterWidth` wide, from `top` down to `bottom`. At least 1 x 1: a
// picture always shrinks into it.
QRectF logoRoomBesideTitle(double titleRight, double leftmost, double windowOuterWidth, double top, double bottom);

// Where the title's text ends on a printed sheet, in twips, measured in the paper's font.
double printedTitleRight(const platform::ui::Label& title);

// `logo` (twips) at its own size, or shrunk with its proportions kept until it fits `room`;
// never enlarged. Its right edge and top are the room's.
QRectF logoPlace(QSizeF logo, const QRectF& room);

} // namespace report
