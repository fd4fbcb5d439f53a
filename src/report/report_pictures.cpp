#include "report/report_pictures.h"

#include "customers/core/picture_fit.h"
#include "platform/ui/twips.h"
#include "services/file_helpers.h"

#include <algorithm>

namespace report {

using namespace platform::ui;

FittedPicture fitPicture(ScaledPictures& pictures, const QString& path, QSize box, qreal pixelRatio)
{
    if (path.isEmpty() || services::FileCheck(path).isEmpty())
        return {};
    const QSize natural = ScaledPictures::naturalSize(path);
    if (!natural.isValid() || natural.isEmpty())
        return {};
    const QSize shown =
        customers::fittedSize({pixelsToTwips(natural.width()), pixelsToTwips(natural.height())}, box);
    const QSize pixels(std::max(1, twipsToPixels(shown.width())), std::max(1, twipsToPixels(shown.height())));
    QPixmap picture = pictures.picture(path, pixels, pixelRatio);
    if (picture.isNull())
        return {};
    return {std::move(picture), shown};
}

void showSitePicture(platform::ui::Image& image, platform::ui::ScaledPictures& pictures, const QString& path,
                     QSize box, qreal pixelRatio)
{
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
