#pragma once
// A product photo as the catalogue page shows it: fitted into the photo box and decoded only at
// the size shown, so a huge picture costs no more memory than a small one.
#include <QImage>
#include <QSizeF>
#include <QString>

namespace catalogue {

struct FittedPhoto {
    QImage image;     // decoded at the shown size, in pixels
    QSizeF shownSize; // twips
};

// The photo at `path` fitted into a box of `boxTwips`. Error 481 when the file is no picture.
FittedPhoto loadFittedPhoto(const QString& path, QSizeF boxTwips);

} // namespace catalogue
