#include "report/print/logo_place.h"

#include "platform/print/caption_layout.h"
#include "platform/ui/label.h"

#include <algorithm>

namespace report::print {

double printedTitleRight(const platform::ui::Label& title)
{
    // Measured as the paper draws it, so that the logo keeps clear of the printed title.
    return titleTextRight(title, platform::print::CaptionLayout(title.Caption(), platform::print::twipsFont(title)).width());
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
