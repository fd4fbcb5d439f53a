/*
 * Turns a path into a pixmap or raises an error. The file is checked for existence and for
 * excessive size before the reader decodes anything.
 */
#include "platform/ui/picture.h"

#include "platform/errors.h"
#include "platform/ui/picture_file_check.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform::ui {

QPixmap loadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (!QFileInfo(path).isFile())
        raiseError(error::FileNotFound);
    if (overwhelmsPictureReaders(path))
        raiseError(481, QStringLiteral("Invalid picture"));
    QImageReader reader(path);
    // Applies the orientation stored in the file, so photos stand upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        raiseError(481, QStringLiteral("Invalid picture"));
    return QPixmap::fromImage(image);
}

} // namespace platform::ui
