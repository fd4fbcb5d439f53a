#include "report/logo_room.h"

#include "report/built_in_logo.h"

#include <algorithm>

namespace report {

QSize logoRoomBesideTitle(const CentredTitle& title, int leftmost, int windowOuterWidth, int top, int bottom)
{
    const int textRight = title.left + (title.width + title.textWidth + 1) / 2;
    const int left = std::max(textRight + LogoTitleGap, leftmost);
    return {std::max(1, windowOuterWidth - LogoInset - left), std::max(1, bottom - top)};
}

} // namespace report
