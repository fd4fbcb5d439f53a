/*
 * Puts a fitted site picture into an image control, or leaves the control empty at full box size
 * when fitPicture returns none.
 */
#include "report/site_picture_box.h"

namespace report {

void showSitePicture(platform::ui::Image& image, platform::ui::ScaledPictures& pictures, const QString& path,
                     QSize box, qreal pixelRatio)
{
    // Hidden until size and picture agree, so the change shows in one step.
    image.setVisible(false);
    image.setWidth(box.width());
    image.setHeight(box.height());
    const FittedPicture fitted = fitPicture(pictures, path, box, pixelRatio);
    if (fitted.picture.isNull()) {
        image.setPicture(QPixmap());
    } else {
        image.setStretch(true);
        image.setPicture(fitted.picture);
        image.setWidth(fitted.twips.width());
        image.setHeight(fitted.twips.height());
    }
    image.setVisible(true);
}

} // namespace report
