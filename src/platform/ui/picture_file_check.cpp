/*
 * Looks at a picture file's raw structure before or beside Qt's decoding. The PNG check walks from
 * chunk to chunk by stated length, and the JPEG checks use the first frame or walk the marks to
 * the end of the image. isReadablePicture runs these first and then tries a small decode.
 */
#include "platform/ui/picture_file_check.h"

#include "platform/files/whole_read.h"
#include "platform/ui/jpeg_frame.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace platform::ui {

bool hasOverlongPngChunk(const QString& path)
{
    static constexpr char signature[] = "\x89PNG\r\n\x1a\n";
    constexpr qint64 SignatureSize = 8, HeadSize = 8, CrcSize = 4;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(SignatureSize) != QByteArrayView(signature, SignatureSize))
        return false;
    const qint64 size = file.size();
    for (qint64 at = SignatureSize; at + HeadSize <= size;) {
        if (!file.seek(at))
            return false;
        // Four bytes of length, then four of type.
        const QByteArray head = file.read(HeadSize);
        if (head.size() != HeadSize)
            return false;
        // Held in 64 bits, so adding a length near 4 GB to the position cannot overflow.
        const qint64 length = qFromBigEndian<quint32>(head.constData());
        const bool imageData = head.endsWith("IDAT");
        // With 100 bytes in the file and a chunk at 33, 59 bytes follow its head: a length of 60
        // is too long.
        if (length > size - at - HeadSize && !imageData)
            return true;
        // An overlong image chunk moves past the end, which ends the loop with false.
        at += HeadSize + length + CrcSize;
    }
    return false;
}

bool hasOversizedJpegFrame(const QString& path)
{
    // 100M colour pixels, ~600 MB: above any photo.
    constexpr qint64 MostSamples = 300'000'000;
    const JpegFrame frame = firstJpegFrame(path);
    return frame.keepsEveryCoefficient && frame.samples > MostSamples;
}

bool overwhelmsPictureReaders(const QString& path)
{
    return hasOverlongPngChunk(path) || hasOversizedJpegFrame(path);
}

bool hasCutJpegData(const QString& path)
{
    // Only JPEGs are read whole: others may be large.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(2) != QByteArrayView("\xff\xd8", 2))
        return false;
    file.close();
    const std::optional<QByteArray> whole = platform::files::readWhole(path);
    if (!whole)
        return true; // what cannot be read to its end is no whole picture
    const QByteArray& bytes = *whole;
    const auto byteAt = [&](qsizetype i) { return quint8(bytes[i]); };
    qsizetype at = 2;
    while (at + 1 < bytes.size()) {
        if (byteAt(at) != 0xff) {
            ++at; // entropy-coded data between the marks
            continue;
        }
        const quint8 mark = byteAt(at + 1);
        at += 2;
        if (mark == 0xd9)
            return false;
        // Stuffed zero, fill, restart: no segment follows.
        if (mark == 0x00 || mark == 0xff || (mark >= 0xd0 && mark <= 0xd7) || mark == 0x01) {
            // Steps back onto the second 0xff, since it may itself begin the next mark.
            at -= mark == 0xff ? 1 : 0;
            continue;
        }
        if (at + 2 > bytes.size())
            return true;
        // Big-endian and counting its own two bytes, so less than 2 is malformed: 00 10 gives 16,
        // and the walk moves on by 16.
        const qsizetype length = (byteAt(at) << 8) | byteAt(at + 1);
        if (length < 2 || at + length > bytes.size())
            return true;
        at += length;
    }
    // The data ran out before an end mark.
    return true;
}

bool isReadablePicture(const QString& path)
{
    if (overwhelmsPictureReaders(path) || hasCutJpegData(path))
        return false;
    QImageReader reader(path);
    reader.setAutoTransform(false);
    // 4000 x 3000 becomes 64 x 48. A strip of 10000 x 10 would scale to a height of 0, so each
    // side is kept at 1 or more.
    const QSize size = reader.size();
    // A small decode tells as much.
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(size.scaled(64, 64, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return !reader.read().isNull();
}

} // namespace platform::ui
