#pragma once
// Report pictures, decoded at the size shown.
#include "platform/ui/image.h"
#include "platform/ui/scaled_pictures.h"

#include <QPixmap>
#include <QSize>
#include <QString>

namespace report {

struct FittedPicture {
    QPixmap picture; // null when missing or not a picture
    QSize twips;     // the picture's size in the box
};

// Proportions kept, never enlarged; 15 twips a pixel.
// `pixelRatio` is device pixels per pixel.
FittedPicture fitPicture(platform::ui::ScaledPictures& pictures, const QString& path, QSize box,
                         qreal pixelRatio);

// The picture sits top left in the box.
void showSitePicture(platform::ui::Image& image, platform::ui::ScaledPictures& pictures, const QString& path,
                     QSize box, qreal pixelRatio);

} // namespace report
