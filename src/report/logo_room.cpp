/*
 * Works out where a report's title text ends and where the logo fits to the right of it.
 * printedTitleRight measures the caption and leaves the alignment to titleTextRight;
 * logoRoomBesideTitle takes such an edge and returns the free room, and logoPlace scales the
 * picture into a room.
 */
#include "report/logo_room.h"

#include "platform/print/caption_layout.h"
#include "platform/ui/label.h"

#include <algorithm>

namespace report {

int logoLeft(int windowOuterWidth, int logoWidth) { return windowOuterWidth - logoWidth - LogoInset; }

double titleTextRight(const platform::ui::Label& title, double textWidth)
{
    const double free = std::max(0.0, title.Width() - textWidth);
    switch (title.Alignment()) {
    case platform::ui::Alignment::Left: return title.Left() + textWidth;
    case platform::ui::Alignment::Right: return title.Left() + title.Width();
    case platform::ui::Alignment::Center: break;
    }
    // Half of the free width lies to the right of centred text: a label at 100, 1000 wide, with
    // 400 of text gives 1100 - 300 = 800.
    return title.Left() + title.Width() - free / 2;
}

QRectF logoRoomBesideTitle(double titleRight, double leftmost, double windowOuterWidth, double top, double bottom)
{
    const double left = std::max(titleRight + LogoTitleGap, leftmost);
    return {left, top, std::max(1.0, windowOuterWidth - LogoInset - left), std::max(1.0, bottom - top)};
}

double printedTitleRight(const platform::ui::Label& title)
{
    // Measured as printed, to clear the printed title.
    return titleTextRight(title, platform::print::CaptionLayout(title.Caption(), platform::print::twipsFont(title)).width());
}

QRectF logoPlace(QSizeF logo, const QRectF& room)
{
    // A 300 x 100 logo in a 150 x 100 room gives min(0.5, 1) = 0.5, so 150 x 50. The divisors of
    // at least 1 keep an empty logo from dividing by zero.
    const double fit = std::clamp(std::min(room.width() / std::max(logo.width(), 1.0),
                                           room.height() / std::max(logo.height(), 1.0)),
                                  0.0, 1.0);
    const QSizeF size = logo * fit;
    return QRectF(QPointF(room.right() - size.width(), room.top()), size);
}

} // namespace report
