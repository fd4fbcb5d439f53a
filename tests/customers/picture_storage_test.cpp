/*
 * Tests how a chosen picture becomes the JPEG copy kept in a destination folder. storePictureCopy
 * reduces the picture to a 640x480 box, picks a free name and returns it; it gives an empty result
 * for a source that does not exist and throws a numbered RuntimeError for other failures.
 * PicCopySizeDown shows such a failure in a message box and returns false instead. Each test
 * writes its own source pictures and then reads the destination folder back to see names, sizes
 * and pixels.
 */
#include "customer_test_support.h"
#include "customers/picture_storage.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/errors.h"
#include "platform/jpeg/picture_reduce.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <sys/stat.h>
#include <vector>

using namespace customers;

namespace {

// The format is given apart from the name, so a file without an extension, or with one in
// capitals, can still be a valid picture.
void writePicture(const QString& path, QSize size, const char* format = "PNG")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path, format));
}

// JPEG does not keep colours exactly, so pixels are matched within a range and not against pure
// red or white.
bool isRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }
bool isWhite(QRgb pixel) { return qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230; }

class Pictures : public CustomerTree {
protected:
    QString dest() const { return dir.path() + "/dest"; }
    void SetUp() override { QDir().mkpath(dest()); }
};

} // namespace

TEST(PictureReduce, FittedSizes)
{
    // The tighter side sets the factor: 2000x3000 shrinks by 480/3000 = 0.16 to 320x480. For
    // 10000x1 the factor 0.064 would leave no height at all, so the short side is held at 1.
    struct Case {
        QSize picture, fitted;
    } cases[] = {
        {{300, 200}, {300, 200}}, {{640, 480}, {640, 480}}, {{1000, 500}, {640, 320}},
        {{2000, 3000}, {320, 480}}, {{6400, 4800}, {640, 480}}, {{10000, 1}, {640, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::jpeg::fittedSize(c.picture, {640, 480}), c.fitted);
}

TEST_F(Pictures, LargePictureFillsTheBoxFromItsTopLeftCorner)
{
    writePicture(dir.path() + "/wide.png", {1000, 500});
    writePicture(dir.path() + "/tall.png", {2000, 3000});
    writePicture(dir.path() + "/small.png", {300, 200});
    // The wide picture shrinks to 640x320, so (600, 300) is still red and (320, 400), below it, is
    // white filling. The tall one shrinks to 320x480, which leaves white on its right. A small
    // picture gets no filling, and white at (-1, -1) means there is no such point to look at.
    struct Case {
        const char* source;
        const char* copy;
        QSize size;
        QPoint red, white;
    } cases[] = {
        {"wide.png", "wide.jpg", {640, 480}, {600, 300}, {320, 400}},
        {"tall.png", "tall.jpg", {640, 480}, {300, 450}, {500, 240}},
        {"small.png", "small.jpg", {300, 200}, {290, 190}, {-1, -1}},
    };
    for (const Case& c : cases) {
        const auto copy = storePictureCopy(dir.path() + '/' + c.source, dest());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->fileName, c.copy);
        QImage stored(dest() + '/' + c.copy, "JPEG");
        EXPECT_EQ(stored.size(), c.size) << c.source;
        EXPECT_TRUE(isRed(stored.pixel(c.red))) << c.source;
        if (c.white.x() >= 0) {
            EXPECT_TRUE(isWhite(stored.pixel(c.white))) << c.source;
        }
    }
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/wide.png")); // the chosen file stays
}

TEST_F(Pictures, SameNameFromTwoFoldersGivesTwoCopies)
{
    // The two sizes differ, so the checks can tell which source each copy came from.
    writePicture(dir.path() + "/a/IMG_0001.JPG", {50, 50}, "JPEG");
    writePicture(dir.path() + "/b/IMG_0001.JPG", {60, 60}, "JPEG");
    // The first copy takes the plain name, and the second finds it taken and gets "_2". The
    // extension becomes ".jpg" for both.
    EXPECT_EQ(storePictureCopy(dir.path() + "/a/IMG_0001.JPG", dest())->fileName, "IMG_0001.jpg");
    EXPECT_EQ(storePictureCopy(dir.path() + "/b/IMG_0001.JPG", dest())->fileName, "IMG_0001_2.jpg");
    EXPECT_EQ(QImage(dest() + "/IMG_0001.jpg").size(), QSize(50, 50));
    EXPECT_EQ(QImage(dest() + "/IMG_0001_2.jpg").size(), QSize(60, 60));
}

TEST_F(Pictures, SourceInTheDestinationIsKeptUnderAnUnderscore)
{
    // The source is larger than the box, so the kept file and the reduced copy differ in size.
    writePicture(dest() + "/x.jpg", {800, 600}, "JPEG");
    // The copy needs the very name its source has, so the source moves to "_x.jpg" first and its
    // full size is not lost.
    EXPECT_EQ(storePictureCopy(dest() + "/x.jpg", dest())->fileName, "x.jpg");
    EXPECT_EQ(QImage(dest() + "/_x.jpg").size(), QSize(800, 600));
    EXPECT_EQ(QImage(dest() + "/x.jpg").size(), QSize(640, 480));
    // Again, with "_x.jpg" there: no third file.
    EXPECT_EQ(storePictureCopy(dest() + "/x.jpg", dest())->fileName, "x.jpg");
    EXPECT_EQ(QDir(dest()).entryList(QDir::Files).size(), 2);
}

TEST_F(Pictures, NamesWithoutDot)
{
    writePicture(dir.path() + "/photo", {20, 10});
    EXPECT_EQ(storePictureCopy(dir.path() + "/photo", dest())->fileName, "photo.jpg");
    // A missing source is no error here: the result is empty and nothing is thrown.
    EXPECT_FALSE(storePictureCopy(dir.path() + "/none.png", dest()));
}

TEST_F(Pictures, FailuresWriteNothing)
{
    writeFile(dir.path() + "/text.png", "not a picture");
    // A header claiming 100000 x 100000 pixels.
    const QByteArray huge = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00806000000a8520bc8"
                                                "0000000c49444154789c6360a03d00000064000186643c35");
    writeFile(dir.path() + "/huge.png", huge);
    writePicture(dir.path() + "/fine.png", {10, 10});
    const QString readOnly = dir.path() + "/locked";
    // Mode 0555 lets the folder be listed and entered but no file be made in it. These bits do not
    // stop root, so this case needs an ordinary user.
    QDir().mkpath(readOnly);
    ::chmod(QFile::encodeName(readOnly).constData(), 0555);

    struct Case {
        QString source, folder;
        int error;
    };
    std::vector<Case> cases{
        {dir.path() + "/text.png", dest(), 481},
        {dir.path() + "/huge.png", dest(), 481},
        {dir.path() + "/fine.png", dir.path() + "/absent", platform::error::PathNotFound},
        {dir.path() + "/fine.png", readOnly, platform::error::PermissionDenied},
    };
    for (const Case& c : cases) {
        try {
            storePictureCopy(c.source, c.folder);
            // Reached only when nothing was thrown; without it a copy that wrongly succeeded would
            // pass unnoticed.
            ADD_FAILURE() << c.source.toStdString();
        } catch (const platform::RuntimeError& error) {
            EXPECT_EQ(error.number(), c.error) << c.source.toStdString();
        }
    }
    ::chmod(QFile::encodeName(readOnly).constData(), 0755);
    // A failure must not leave a part-written copy behind either.
    EXPECT_TRUE(QDir(dest()).isEmpty());
    EXPECT_TRUE(QDir(readOnly).isEmpty());
}

TEST_F(Pictures, ProcedureShowsItsErrorBox)
{
    writeFile(dir.path() + "/text.png", "not a picture");
    platform::dialogs::ScriptedDialogs dialogs;
    // The answer is matched to a text holding the number 481, the same one storePictureCopy throws
    // for a file that is no picture.
    dialogs.answer(platform::dialogs::Answer::Ok, "ERROR No:481");
    EXPECT_FALSE(PicCopySizeDown(dialogs, dir.path() + "/text.png", dest()));
    ASSERT_EQ(dialogs.log().size(), 1u);
    EXPECT_EQ(dialogs.log()[0].title, "PicCopySizeDown");
    EXPECT_EQ(dialogs.log()[0].icon, platform::dialogs::Icon::Warning);
    EXPECT_TRUE(dialogs.unexpected().isEmpty());
}
