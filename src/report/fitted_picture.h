#pragma once
// A picture in its room on a report (a site picture, the logo): reduced to fit with its
// proportions kept, never enlarged, and decoded at the size it is shown, never whole.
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

} // namespace report
