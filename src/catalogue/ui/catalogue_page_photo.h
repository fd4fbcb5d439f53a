#pragma once
// A catalogue photo fitted into its box.
#include <QImage>
#include <QSizeF>
#include <QString>

namespace catalogue {

struct FittedPhoto {
    QImage image;     // decoded at the shown size, in pixels
    QSizeF shownSize; // twips
};

// Decoded at the shown size: huge pictures cost no more
// memory. Error 481 when it is no picture.
FittedPhoto loadFittedPhoto(const QString& path, QSizeF boxTwips);

} // namespace catalogue
