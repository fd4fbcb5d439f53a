#pragma once
// Where a sheet lands on the paper.
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace platform::print {

// From sheet twips to device units: true size (1440 twips to the inch), shrunk uniformly when
// the sheet is wider or higher than the printable area (never enlarged), centred in that area.
QTransform sheetToDevice(const QRectF& printableArea, double dotsPerInch, QSizeF sheetTwips);

} // namespace platform::print
