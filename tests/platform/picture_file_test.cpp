#include "platform/errors.h"
#include "platform/jpeg/picture_reduce.h"
#include "platform/ui/picture.h"
#include "platform/ui/scaled_pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

QByteArray chunkHead(const char* type, quint32 statedLength)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(statedLength, bytes.data());
    return bytes + type;
}

// A 4 x 3 header, then a text chunk stating 600 MB, cut
// after 5 bytes: 46 bytes in all.
QByteArray cutPng()
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(4, header.data());
    qToBigEndian<quint32>(3, header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // colour
    const QByteArray headerSum("\x3b\x96\x39\x91", 4); // CRC-32 of "IHDR" and the header, by zlib
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunkHead("IHDR", 13) + header + headerSum
        + chunkHead("tEXt", 600'000'000) + "Title";
}

// A sound 4 x 3 PNG holding a 200,000-character comment.
QByteArray pngWithLongText()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setText(QStringLiteral("Comment"), QString(200000, u'x'));
    writer.write(image);
    return bytes;
}

void writePictureBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// A cut file from a memory card must not take the machine's
// memory, even a JPEG whose huge frame follows stray bytes.
// A sound PNG with long text still reads.
TEST(PictureFile, AFewBytesStatingAHugeSizeAreNoPictureToAnyReader)
{
    QTemporaryDir dir;
    const QString cut = dir.filePath("site.jpg");
    writePictureBytes(cut, cutPng());
    ASSERT_EQ(QFileInfo(cut).size(), 46);
    const QString strayBytes = QStringLiteral(KVT_FIXTURES_DIR "/pictures/stray-bytes-huge-progressive.jpg");
    ASSERT_EQ(QFileInfo(strayBytes).size(), 407);

    for (const QString& path : {cut, strayBytes}) {
        platform::ui::ScaledPictures pictures;
        const std::vector<std::pair<const char*, std::function<bool()>>> readers{
            {"natural size", [&] { return platform::ui::ScaledPictures::naturalSize(path).isValid(); }},
            {"scaled picture", [&] { return !pictures.picture(path, {40, 30}).isNull(); }},
            {"image box picture", [&] { return !platform::ui::loadPicture(path).isNull(); }},
            {"stored copy", [&] { return !platform::jpeg::fitPicture(path, {640, 480}, Qt::white).isNull(); }},
        };
        const long peakBefore = peakMemoryKb();
        for (const auto& [reader, reads] : readers) {
            bool picture = false;
            int error = 0;
            try {
                picture = reads();
            } catch (const platform::RuntimeError& fault) {
                error = fault.number();
            }
            EXPECT_FALSE(picture) << reader << " of " << path.toStdString();
            EXPECT_TRUE(error == 0 || error == 481) << reader << " of " << path.toStdString() << ": " << error;
        }
        EXPECT_LT(peakMemoryKb() - peakBefore, 64 * 1024) << path.toStdString(); // kilobytes
    }

    const QString sound = dir.filePath("site.png");
    writePictureBytes(sound, pngWithLongText());
    EXPECT_EQ(platform::ui::ScaledPictures::naturalSize(sound), QSize(4, 3));
    EXPECT_EQ(platform::ui::loadPicture(sound).size(), QSize(4, 3));
}
