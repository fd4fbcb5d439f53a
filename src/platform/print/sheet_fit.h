#pragma once
// Where a sheet lands on the paper.
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace platform::print {

// True size, shrunk (never grown) to fit the
// printable area, centred.
QTransform sheetToDevice(const QRectF& printableArea, double dotsPerInch, QSizeF sheetTwips);

} // namespace platform::print
