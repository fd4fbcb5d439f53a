#include "report/print/logo_place.h"

#include "platform/print/caption_layout.h"
#include "platform/ui/label.h"

#include <algorithm>

namespace report::print {

double titleTextRight(const platform::ui::Label& title)
{
    // Measured as the paper draws it, so that the logo keeps clear of the printed title.
    const double text = platform::print::CaptionLayout(title.Caption(), platform::print::twipsFont(title)).width();
    const double free = std::max(0.0, title.Width() - text);
    switch (title.Alignment()) {
    case platform::ui::Alignment::Left: return title.Left() + text;
    case platform::ui::Alignment::Right: return title.Left() + title.Width();
    case platform::ui::Alignment::Center: break;
    }
    return title.Left() + title.Width() - free / 2;
}

QRectF logoPlace(QSizeF logo, const QRectF& room)
{
    const double fit = std::clamp(std::min(room.width() / std::max(logo.width(), 1.0),
                                           room.height() / std::max(logo.height(), 1.0)),
                                  0.0, 1.0);
    const QSizeF size = logo * fit;
    return QRectF(QPointF(room.right() - size.width(), room.top()), size);
}

} // namespace report::print
