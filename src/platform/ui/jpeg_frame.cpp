#include "platform/ui/jpeg_frame.h"

#include <QFile>

namespace platform::ui {

namespace {

class JpegBytes {
public:
    explicit JpegBytes(QFile& file) : file_(file) {}

    // -1 at the end of the file.
    int next()
    {
        char byte = 0;
        return file_.getChar(&byte) ? int(quint8(byte)) : -1;
    }

    // Big-endian; -1 at the end of the file.
    qint64 number(int bytes)
    {
        qint64 value = 0;
        for (int i = 0; i < bytes; ++i) {
            const int byte = next();
            if (byte < 0)
                return -1;
            value = value << 8 | byte;
        }
        return value;
    }

    // -1 at the end of the file.
    int nextMark()
    {
        int mark = 0;
        do { // a stuffed zero after 0xff is data, not a mark
            while (mark >= 0 && mark != 0xff)
                mark = next();
            while (mark == 0xff)
                mark = next();
        } while (mark == 0x00);
        return mark;
    }

    bool skip(qint64 bytes) { return bytes >= 0 && file_.seek(file_.pos() + bytes); }

private:
    QFile& file_;
};

constexpr int StartMark = 0xd8, EndMark = 0xd9, ScanMark = 0xda;

// 0xc0-0xcf less c4, c8 and cc (other segments).
bool isFrameMark(int mark) { return (mark & 0xf0) == 0xc0 && mark != 0xc4 && mark != 0xc8 && mark != 0xcc; }

bool isProgressiveFrameMark(int mark) { return mark == 0xc2 || mark == 0xc6 || mark == 0xca || mark == 0xce; }

// Restart and temporary marks have no length.
bool standsAlone(int mark) { return (mark >= 0xd0 && mark <= 0xd7) || mark == 0x01; }

} // namespace

JpegFrame firstJpegFrame(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(2) != QByteArrayView("\xff\xd8", 2))
        return {};
    JpegBytes bytes(file);
    JpegFrame frame;
    bool frameFound = false;
    qint64 frameColours = 0;
    for (;;) {
        const int mark = bytes.nextMark();
        // Where the reader stops.
        if (mark < 0 || mark == StartMark || mark == EndMark || (frameFound && isFrameMark(mark)))
            return frame;
        if (standsAlone(mark))
            continue;
        const qint64 length = bytes.number(2);
        if (length < 2)
            return frame;
        if (isFrameMark(mark)) {
            const qint64 precision = bytes.number(1), height = bytes.number(2), width = bytes.number(2);
            frameColours = bytes.number(1);
            if (precision < 0 || height < 0 || width < 0 || frameColours < 0)
                return frame;
            frame = {height * width * frameColours, isProgressiveFrameMark(mark)};
            frameFound = true;
            if (!bytes.skip(length - 8))
                return frame;
        } else if (mark == ScanMark) {
            // A scan before a frame is refused.
            const qint64 scanColours = frameFound ? bytes.number(1) : -1;
            if (scanColours >= 0 && scanColours < frameColours)
                frame.keepsEveryCoefficient = true;
            return frame;
        } else if (!bytes.skip(length - 2)) {
            return frame;
        }
    }
}

} // namespace platform::ui
