// Cut pictures are refused, though the reader would
// fill the rest in grey.
#include "platform/ui/picture_file_check.h"
#include "support/program_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Draws a 120 by 90 picture in memory and returns it encoded in the named format, so the damaged
// cases can be made by cutting or editing good bytes.
QByteArray encoded(const char* format, bool progressive = false)
{
    QImage image(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) % 256)); // detail, so the data is long
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Set before write(), which is where the data is laid out; of the calls here, only JPEG ones
    // pass true.
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// Only the stated size changes.
QByteArray progressiveStating(int width, int height)
{
    QByteArray bytes = encoded("JPG", true);
    // FF C2 opens the frame header of a progressive JPEG. Two length bytes and one precision byte
    // follow, then height and width, high byte first. The four size bytes therefore start at frame
    // + 5: height 18249 and width 17928 go in as 47 49 46 08.
    const qsizetype frame = bytes.indexOf(QByteArrayView("\xff\xc2", 2));
    EXPECT_GT(frame, 0);
    const char size[] = {char(height >> 8), char(height & 0xff), char(width >> 8), char(width & 0xff)};
    bytes.replace(frame + 5, 4, QByteArray(size, 4));
    return bytes;
}

// Between the start mark and the first segment.
QByteArray withStrayBytes(QByteArray jpeg) { return jpeg.insert(2, "stray bytes"); }

QByteArray strayBytesStatingAHugeSize()
{
    const QByteArray bytes = readFile(QStringLiteral(KVT_FIXTURES_DIR "/pictures/stray-bytes-huge-progressive.jpg"));
    // Pins the stored file, so a changed or missing fixture fails here and not as an unreadable
    // picture that happens to match the expected false.
    EXPECT_EQ(bytes.size(), 407);
    return bytes;
}

} // namespace

TEST(ReadablePicture, WholePicturesAreTakenAndCutOnesAreNot)
{
    // The cut cases take their lengths from freshly encoded data. The 40 bytes chopped off the PNG
    // reach past its 12-byte end chunk, so more than the end mark is lost.
    const QByteArray jpeg = encoded("JPG");
    const struct {
        const char* name;
        QByteArray bytes;
        bool readable;
    } cases[] = {
        {"jpeg", jpeg, true},
        {"progressive jpeg", encoded("JPG", true), true},
        {"jpeg with bytes after its end", jpeg + "trailing", true},
        {"png", encoded("PNG"), true},
        {"bmp", encoded("BMP"), true},
        {"jpeg cut in its picture data", jpeg.left(jpeg.size() * 2 / 3), false},
        {"jpeg cut in its header", jpeg.left(40), false},
        {"png cut short", encoded("PNG").chopped(40), false},
        {"text", "not a picture\r\n", false},
        // ~450 such bytes once took the reader gigabytes.
        {"progressive jpeg stating a huge size", progressiveStating(17928, 18249), false},
        // Stray bytes the reader passes over, as in a 407-byte
        // damaged file.
        {"progressive jpeg with stray bytes stating a huge size", withStrayBytes(progressiveStating(17928, 18249)), false},
        {"damaged jpeg with stray bytes stating a huge size", strayBytesStatingAHugeSize(), false},
        {"empty", QByteArray(), false},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        // PNG, BMP and text files get the .jpg ending too, so the answer has to come from the
        // content and not from the name.
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(' ', '_') + ".jpg");
        writeFile(path, c.bytes);
        EXPECT_EQ(platform::ui::isReadablePicture(path), c.readable) << c.name;
    }
}
