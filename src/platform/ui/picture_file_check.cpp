#include "platform/ui/picture_file_check.h"

#include <QFile>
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

} // namespace platform::ui
