/*
 * Turns a picture file into JPEG bytes in two steps the caller chains: fitPicture decodes and
 * shrinks onto an opaque canvas, then encodeJpeg compresses it in memory. Both fitPicture's
 * decoding and its canvas take their measure from fittedSize.
 */
#include "platform/jpeg/picture_reduce.h"

#include "platform/errors.h"
#include "platform/ui/picture_file_check.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

namespace platform::jpeg {

namespace {

constexpr int InvalidPicture = 481;

} // namespace

QSize fittedSize(QSize picture, QSize box)
{
    const float w = float(box.width()) / float(picture.width());
    const float h = float(box.height()) / float(picture.height());
    const float ratio = w >= h ? h : w;
    if (ratio >= 1.0f)
        return picture;
    // A thin picture keeps a pixel: 5000x2 in 100x100 would round to height 0.
    return {std::max(1, qRound(float(picture.width()) * ratio)), std::max(1, qRound(float(picture.height()) * ratio))};
}

QImage fitPicture(const QString& path, QSize box, QColor background)
{
    if (ui::overwhelmsPictureReaders(path))
        raiseError(InvalidPicture, QStringLiteral("Invalid picture"));
    QImageReader reader(path);
    reader.setAutoTransform(false);
    QSize natural = reader.size();
    // Without a size known beforehand, the picture is decoded whole and scaled afterwards.
    if (natural.isValid() && !natural.isEmpty()) {
        const QSize target = fittedSize(natural, box);
        if (target != natural)
            reader.setScaledSize(target);
    }
    QImage picture = reader.read();
    if (picture.isNull())
        raiseError(InvalidPicture, QStringLiteral("Invalid picture: ") + reader.errorString());
    if (!natural.isValid() || natural.isEmpty())
        natural = picture.size();
    const QSize target = fittedSize(natural, box);
    if (picture.size() != target)
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Format_RGB32 has no alpha, so `background` shows through transparent pixels as well as
    // beside a reduced picture.
    QImage fitted(target == natural ? natural : box, QImage::Format_RGB32);
    fitted.fill(background);
    QPainter painter(&fitted);
    painter.drawImage(0, 0, picture);
    painter.end();
    return fitted;
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which must outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        raiseError(error::PathFileAccess, QStringLiteral("JPEG encoder: ") + writer.errorString());
    return bytes;
}

} // namespace platform::jpeg
