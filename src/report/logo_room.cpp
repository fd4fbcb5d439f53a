#include "report/logo_room.h"

#include "platform/ui/label.h"
#include "report/built_in_logo.h"

#include <algorithm>

namespace report {

double titleTextRight(const platform::ui::Label& title, double textWidth)
{
    const double free = std::max(0.0, title.Width() - textWidth);
    switch (title.Alignment()) {
    case platform::ui::Alignment::Left: return title.Left() + textWidth;
    case platform::ui::Alignment::Right: return title.Left() + title.Width();
    case platform::ui::Alignment::Center: break;
    }
    return title.Left() + title.Width() - free / 2;
}

QRectF logoRoomBesideTitle(double titleRight, double leftmost, double windowOuterWidth, double top, double bottom)
{
    const double left = std::max(titleRight + LogoTitleGap, leftmost);
    return {left, top, std::max(1.0, windowOuterWidth - LogoInset - left), std::max(1.0, bottom - top)};
}

} // namespace report
