/*
 * Turns a picture file into an image already scaled for its box. The file is screened first, then
 * its size and orientation are read, the shown size is worked out in twips, and only then are
 * pixels decoded at that size. Each refusal on the way raises the same error.
 */
#include "catalogue/ui/catalogue_page_photo.h"

#include "catalogue/core/model_details.h"
#include "platform/errors.h"
#include "platform/ui/picture_file_check.h"
#include "platform/ui/twips.h"

#include <QImageReader>
#include <algorithm>

namespace catalogue {

namespace {

constexpr int InvalidPicture = 481;

[[noreturn]] void invalidPicture() { platform::raiseError(InvalidPicture, QStringLiteral("Invalid picture")); }

} // namespace

FittedPhoto loadFittedPhoto(const QString& path, QSizeF boxTwips)
{
    using platform::ui::pixelsToTwips;
    using platform::ui::twipsToPixels;
    if (platform::ui::overwhelmsPictureReaders(path))
        invalidPicture();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        invalidPicture();
    // A picture stored on its side is shown upright.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    // The Rotate90 flag is also set for 270 degrees, so any quarter turn swaps the sides: 4000 x
    // 3000 stored is fitted as 3000 x 4000.
    const QSize upright = turned ? stored.transposed() : stored;

    const QSizeF shown = fittedPhotoSize(QSizeF(pixelsToTwips(upright.width()), pixelsToTwips(upright.height())), boxTwips);
    // A very long, thin picture could round to 0 pixels on one side, which would be an empty size.
    const QSize shownPixels(std::max(1, twipsToPixels(shown.width())), std::max(1, twipsToPixels(shown.height())));
    // The reader scales before it turns, so the size is given in the stored orientation.
    reader.setScaledSize(turned ? shownPixels.transposed() : shownPixels);
    QImage image = reader.read();
    if (image.isNull())
        invalidPicture();
    return {std::move(image), shown};
}

} // namespace catalogue
