/*
 * Computes the one scale and offset that map sheet twips to device dots.
 */
#include "platform/print/sheet_fit.h"

#include "platform/ui/twips.h"

#include <algorithm>

namespace platform::print {

namespace {


} // namespace

QTransform sheetToDevice(const QRectF& printableArea, double dotsPerInch, QSizeF sheetTwips)
{
    double scale = dotsPerInch / ui::TwipsPerInch;
    // A side of no length cannot overflow.
    if (sheetTwips.width() > 0)
        scale = std::min(scale, printableArea.width() / sheetTwips.width());
    // Both sides bound the same scale, so proportions hold: 16000 twips on 2000 dots allow at most
    // 0.125.
    if (sheetTwips.height() > 0)
        scale = std::min(scale, printableArea.height() / sheetTwips.height());
    // Half the scaled sheet back from the centre leaves equal space on opposite sides.
    const QPointF offset = printableArea.center() - QPointF(sheetTwips.width(), sheetTwips.height()) * scale / 2;
    return QTransform(scale, 0, 0, scale, offset.x(), offset.y());
}

} // namespace platform::print
