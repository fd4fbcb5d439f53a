#pragma once
// Where a user's logo may stand on a report window: in the top right corner, right of the text of
// the title centred below it, inside the window's right inset, and above the line that follows.
// A picture is fitted into this room, so that a wide or tall logo never covers the title.
#include <QSize>

namespace report {

// Twips between the end of the title's text and the logo.
inline constexpr int LogoTitleGap = 150;

// A title centred on its label: the label's left edge and width and the text's width, twips.
struct CentredTitle {
    int left = 0;
    int width = 0;
    int textWidth = 0;
};

// The room, twips: from `LogoTitleGap` past the title's text (never left of `leftmost`) to the
// logo inset of a window `windowOuterWidth` wide, from `top` down to `bottom`. At least 1 x 1:
// a picture always shrinks into it.
QSize logoRoomBesideTitle(const CentredTitle& title, int leftmost, int windowOuterWidth, int top, int bottom);

} // namespace report
