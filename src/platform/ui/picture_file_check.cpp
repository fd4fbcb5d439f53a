#include "platform/ui/picture_file_check.h"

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
        const QByteArray head = file.read(HeadSize);
        if (head.size() != HeadSize)
            return false;
        const qint64 length = qFromBigEndian<quint32>(head.constData());
        const bool imageData = head.endsWith("IDAT");
        if (length > size - at - HeadSize && !imageData)
            return true;
        at += HeadSize + length + CrcSize;
    }
    return false;
}

bool hasOversizedProgressiveJpeg(const QString& path)
{
    // 100 million pixels: above every photo a site picture comes from, and at most some 600 MB of
    // coefficients for the reader.
    constexpr qint64 MostPixels = 100'000'000;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(2) != QByteArrayView("\xff\xd8", 2))
        return false;
    for (;;) {
        const QByteArray head = file.read(4);
        if (head.size() < 4 || quint8(head[0]) != 0xff)
            return false;
        const quint8 mark = quint8(head[1]);
        const qint64 length = qFromBigEndian<quint16>(head.constData() + 2);
        if (mark == 0xda || mark == 0xd9 || length < 2)
            return false; // the picture data, or the end, comes before any frame header
        const bool progressiveFrame = mark == 0xc2 || mark == 0xc6 || mark == 0xca || mark == 0xce;
        if (progressiveFrame) {
            const QByteArray frame = file.read(5); // precision, height, width
            if (frame.size() < 5)
                return false;
            const qint64 height = qFromBigEndian<quint16>(frame.constData() + 1);
            const qint64 width = qFromBigEndian<quint16>(frame.constData() + 3);
            return height * width > MostPixels;
        }
        if (!file.seek(file.pos() + length - 2))
            return false;
    }
}

bool overwhelmsPictureReaders(const QString& path)
{
    return hasOverlongPngChunk(path) || hasOversizedProgressiveJpeg(path);
}

bool hasCutJpegData(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(2) != QByteArrayView("\xff\xd8", 2))
        return false;
    const QByteArray bytes = file.readAll();
    const auto byteAt = [&](qsizetype i) { return quint8(bytes[i]); };
    qsizetype at = 0;
    while (at + 1 < bytes.size()) {
        if (byteAt(at) != 0xff) {
            ++at; // entropy-coded data between the marks
            continue;
        }
        const quint8 mark = byteAt(at + 1);
        at += 2;
        if (mark == 0xd9)
            return false;
        // A stuffed zero, a fill byte, a restart mark: part of the data, no segment follows.
        if (mark == 0x00 || mark == 0xff || (mark >= 0xd0 && mark <= 0xd7) || mark == 0x01) {
            at -= mark == 0xff ? 1 : 0;
            continue;
        }
        if (at + 2 > bytes.size())
            return true;
        const qsizetype length = (byteAt(at) << 8) | byteAt(at + 1);
        if (length < 2 || at + length > bytes.size())
            return true;
        at += length;
    }
    return true;
}

bool isReadablePicture(const QString& path)
{
    if (overwhelmsPictureReaders(path) || hasCutJpegData(path))
        return false;
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    // A small decode tells as much as a whole one, where the format can decode small.
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(size.scaled(64, 64, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return !reader.read().isNull();
}

} // namespace platform::ui
