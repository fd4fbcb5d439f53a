#pragma once
// Where a user's logo may stand on a report window or a printed sheet: in the top right corner,
// right of the title's text, inside the right inset, and above the line that follows. A picture
// is fitted into this room, so that a wide or tall logo never covers the title.
#include <QRectF>

namespace platform::ui {
class Label;
}

namespace report {

// Twips between the end of the title's text and the logo.
inline constexpr int LogoTitleGap = 150;

// Where the title's text ends, in twips, when the text is `textWidth` twips wide in the font it is
// shown in: the caption's own end, not its label's.
double titleTextRight(const platform::ui::Label& title, double textWidth);

// The room, twips: from `LogoTitleGap` past `titleRight` (never left of `leftmost`) to the logo
// inset of a window `windowOuterWidth` wide, from `top` down to `bottom`. At least 1 x 1: a
// picture always shrinks into it.
QRectF logoRoomBesideTitle(double titleRight, double leftmost, double windowOuterWidth, double top, double bottom);

} // namespace report
