// Frames are found as the system's reader finds them: past
// stray bytes, fills and lone marks; not in segments or after
// a scan. A frame kept whole may state 300 million samples.
#include "platform/ui/picture_file_check.h"
#include "support/program_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// Takes ints so that values such as 0xff need no cast where they are listed; each is cut to one
// byte.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes += char(value);
    return bytes;
}

// High byte first: 17928 gives 0x46, 0x08.
QByteArray bigEndian16(int value) { return bytesOf({value >> 8, value & 0xff}); }

// The length counts its own two bytes.
QByteArray segment(quint8 mark, const QByteArray& contents)
{
    return bytesOf({0xff, mark}) + bigEndian16(int(contents.size()) + 2) + contents;
}

// 8 bits per colour.
QByteArray frame(quint8 mark, int width, int height, int components = 3)
{
    // Height is written before width, the reverse of the parameters. With three colours the
    // contents are 6 + 3 * 3 = 15 bytes, so the segment states a length of 17.
    QByteArray contents = bytesOf({8}) + bigEndian16(height) + bigEndian16(width) + char(components);
    for (int c = 1; c <= components; ++c)
        contents += bytesOf({c, 0x11, 0});
    return segment(mark, contents);
}

// The first `colours` colours, then some data.
QByteArray scan(int colours)
{
    QByteArray contents = bytesOf({colours});
    for (int c = 1; c <= colours; ++c)
        contents += bytesOf({c, 0});
    // The two data bytes follow the segment and are not part of its length, which for three
    // colours is 1 + 6 + 3 + 2 = 12.
    return segment(0xda, contents + bytesOf({0, 0x3f, 0})) + "\x12\x34";
}

const QByteArray Start("\xff\xd8", 2);
const QByteArray Scan = scan(3);
const QByteArray End("\xff\xd9", 2);
// The length is given because the text holds zero bytes, at which a plain C string would end.
const QByteArray Jfif = segment(0xe0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
constexpr quint8 Baseline = 0xc0, Extended = 0xc1, Progressive = 0xc2, ProgressiveArithmetic = 0xca;

} // namespace

// The limit is width times height times colours, up to and including 300,000,000. 10000 x 10000 in
// three colours meets it exactly, and one more column makes 300,030,000 and is refused. Grey gets
// there at 20000 x 15000 and four colours at 7500 x 10000. A baseline or extended frame over the
// limit is refused only when its first scan holds fewer colours than the frame.
TEST(JpegFrameSize, FramesKeptWholeStatingOverAHundredMillionColourPixelsAreRefusedWhateverComesFirst)
{
    // 17928 x 18249 is 327,168,072 pixels, over three times the limit for colour. In the cases,
    // mid(4) drops the mark and length so that segment() can wrap the same contents under another
    // mark, and left(8) ends after the first byte of the width, so no full size can be read.
    const QByteArray huge = frame(Progressive, 17928, 18249);
    const QByteArray small = frame(Progressive, 640, 480);
    const struct {
        const char* name;
        QByteArray bytes;
        bool refused;
    } cases[] = {
        {"progressive frame first", Start + huge + Scan + End, true},
        {"small progressive frame", Start + Jfif + small + Scan + End, false},
        {"stray bytes before the first mark", Start + QByteArray("^^^p\0b^m\0\0", 10) + Jfif + huge + Scan + End, true},
        {"stray bytes between segments", Start + Jfif + "stray" + huge + Scan + End, true},
        {"fill bytes before the frame's mark", Start + Jfif + QByteArray(5, char(0xff)) + huge + Scan + End, true},
        {"restart mark standing alone", Start + QByteArray("\xff\xd3", 2) + huge + Scan + End, true},
        {"temporary mark standing alone", Start + QByteArray("\xff\x01", 2) + huge + Scan + End, true},
        {"stuffed zero before the frame", Start + Jfif + QByteArray("\xff\x00", 2) + huge + Scan + End, true},
        {"progressive arithmetic frame", Start + frame(ProgressiveArithmetic, 17928, 18249) + Scan + End, true},
        // Decoded by rows unless scan one skips a colour.
        {"baseline frame", Start + frame(Baseline, 17928, 18249) + Scan + End, false},
        {"baseline frame scanning one colour first", Start + frame(Baseline, 17928, 18249) + scan(1) + End, true},
        {"extended frame scanning two colours first", Start + frame(Extended, 17928, 18249) + scan(2) + End, true},
        {"stray bytes before the first scan", Start + frame(Baseline, 17928, 18249) + "stray" + scan(1) + End, true},
        // Up to 10^8 colour pixels or grey samples.
        {"10000 x 10000 colour", Start + frame(Progressive, 10000, 10000) + Scan + End, false},
        {"10001 x 10000 colour", Start + frame(Progressive, 10001, 10000) + Scan + End, true},
        {"20000 x 15000 grey", Start + frame(Progressive, 20000, 15000, 1) + scan(1) + End, false},
        {"20001 x 15000 grey", Start + frame(Progressive, 20001, 15000, 1) + scan(1) + End, true},
        {"7500 x 10000 four colours", Start + frame(Progressive, 7500, 10000, 4) + Scan + End, false},
        {"7501 x 10000 four colours", Start + frame(Progressive, 7501, 10000, 4) + Scan + End, true},
        // Frame-like segment contents: skipped whole.
        {"huge frame inside a comment", Start + segment(0xfe, huge) + small + Scan + End, false},
        {"Huffman tables", Start + segment(0xc4, huge.mid(4)) + small + Scan + End, false},
        {"arithmetic coding conditions", Start + segment(0xcc, huge.mid(4)) + small + Scan + End, false},
        {"reserved mark", Start + segment(0xc8, huge.mid(4)) + small + Scan + End, false},
        // The reader stops before the huge frame.
        {"huge frame after a scan", Start + Scan + huge + End, false},
        {"huge frame after the end", Start + End + huge, false},
        {"huge frame after a second start", Start + Start + huge + Scan + End, false},
        {"huge second frame header", Start + small + huge + Scan + End, false},
        {"no start", Jfif + huge + Scan + End, false},
        {"cut before the first scan", Start + huge, true},
        {"cut inside the frame", Start + huge.left(8), false},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        // Each case gets a file of its own, named after the case with underscores for blanks.
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(' ', '_') + ".jpg");
        writeFile(path, c.bytes);
        EXPECT_EQ(platform::ui::overwhelmsPictureReaders(path), c.refused) << c.name;
    }
}
