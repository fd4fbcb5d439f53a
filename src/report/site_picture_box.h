#pragma once
// Shows a site picture in an image box of a report window, fitted from the box's top left corner.
#include "platform/ui/image.h"
#include "report/fitted_picture.h"

namespace report {

// The box takes the size `box` (twips), then the fitted picture of `path`, or none.
void showSitePicture(platform::ui::Image& image, platform::ui::ScaledPictures& pictures, const QString& path,
                     QSize box, qreal pixelRatio);

} // namespace report
