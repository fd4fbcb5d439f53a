#pragma once
// A picture in its room on a report (a site picture, the logo): reduced to fit with its
// proportions kept, never enlarged, and decoded at the size it is shown, never whole; a site
// picture shown so in its image box.
#include "platform/ui/image.h"
#include "platform/ui/scaled_pictures.h"

#include <QPixmap>
#include <QSize>
#include <QString>

namespace report {

struct FittedPicture {
    QPixmap picture; // null when the file is missing or no picture
    QSize twips;     // the picture's size in the box
};

// The picture of `path` in a box of `box` twips, at 15 twips a pixel, decoded at `pixelRatio`
// device pixels a pixel.
FittedPicture fitPicture(platform::ui::ScaledPictures& pictures, const QString& path, QSize box,
                         qreal pixelRatio);

// The image box takes the size `box` (twips), then the fitted picture of `path` from its top left
// corner, or none.
void showSitePicture(platform::ui::Image& image, platform::ui::ScaledPictures& pictures, const QString& path,
                     QSize box, qreal pixelRatio);

} // namespace report
