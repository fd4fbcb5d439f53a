/*
 * Decodes pictures at the size they are shown and keeps the results in a small cache, looked up
 * before the file's content is checked or read.
 */
#include "platform/ui/scaled_pictures.h"

#include "platform/ui/picture_file_check.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform::ui {

QSize ScaledPictures::naturalSize(const QString& path)
{
    if (overwhelmsPictureReaders(path))
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.size();
}

QPixmap ScaledPictures::picture(const QString& path, QSize shown, qreal pixelRatio)
{
    // 100 x 80 at a ratio of 1.5 is decoded at 150 x 120.
    const QSize size = (QSizeF(shown) * pixelRatio).toSize();
    const QFileInfo file(path);
    // The date and length are part of the key, so a changed file misses its old entry.
    const Key key{path, size, file.lastModified(), file.size()};
    if (const auto kept = kept_.constFind(key); kept != kept_.constEnd())
        return *kept;
    if (overwhelmsPictureReaders(path))
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(false);
    reader.setScaledSize(size);
    QImage image = reader.read();
    // Some readers only decode whole.
    if (!image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(pixelRatio);
    QPixmap picture = QPixmap::fromImage(std::move(image));
    if (kept_.size() >= MaxKept)
        kept_.clear();
    // A failed decode is kept too, as a null pixmap, until the file changes.
    kept_.insert(key, picture);
    return picture;
}

} // namespace platform::ui
