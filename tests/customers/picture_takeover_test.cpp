/*
 * Tests how reading a customer deals with the pictures its histories name. Older MeasData.csv
 * lines hold full paths: UserDataRead copies each picture that exists into the history's Pictures
 * folder, lists the copy in PictureData.csv and empties the old line, so a second read finds
 * nothing to write. Lines of PictureData.csv count only when they are bare file names.
 */
#include "customer_test_support.h"

#include <QDir>
#include <QImage>
#include <sys/stat.h>

using namespace customers;

namespace {

// A file replaced by a new one changes its inode, and one written in place changes its time, so
// equal stamps show that a file was not written again even when its bytes are the same.
struct Stamp {
    ino_t inode;
    timespec modified;
    bool operator==(const Stamp& o) const
    {
        return inode == o.inode && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

Stamp stampOf(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return {info.st_ino, info.st_mtim};
}

} // namespace

TEST_F(CustomerTree, OldPictureLinesAreTakenOverOnce)
{
    const QString history = customer() + "/1_roof";
    // Both folders get the same file name, so the second copy has to become "IMG_0001_2.jpg".
    for (const char* folder : {"a", "b"}) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QDir().mkpath(dir.path() + '/' + folder);
        ASSERT_TRUE(image.save(dir.path() + '/' + folder + "/IMG_0001.JPG", "JPEG"));
    }
    const QByteArray first = (dir.path() + "/a/IMG_0001.JPG").toUtf8();
    const QByteArray second = (dir.path() + "/b/IMG_0001.JPG").toUtf8();
    // No such file is made, so this line has nothing to copy and must stay as it is.
    const QByteArray gone = (dir.path() + "/gone.jpg").toUtf8();
    writeFile(customer() + "/UserData.csv", crlf({"0001", "Yamada"}));
    // The four lines after the fifth are the picture slots: slot 0 and slot 2 name real files,
    // slot 1 the missing one, and slot 3 is empty.
    writeFile(history + "/MeasData.csv", crlf({"roof", "24/01/02", "", "", "", first, gone, second, "", "memo"}));

    const ReadReport report = UserDataRead(state, place, "0001_Yamada");
    EXPECT_TRUE(report.notStored.isEmpty());
    const QString pictures = history + "/Pictures";
    EXPECT_EQ(state.WorkHistoryList[0].Picture[0], pictures + "/IMG_0001.jpg");
    EXPECT_EQ(state.WorkHistoryList[0].Picture[1], gone);
    EXPECT_EQ(state.WorkHistoryList[0].Picture[2], pictures + "/IMG_0001_2.jpg");
    EXPECT_EQ(QImage(pictures + "/IMG_0001_2.jpg").size(), QSize(40, 30));
    // The lines keep their slots: the missing picture leaves the second one blank, and the second
    // copy stays on the third.
    EXPECT_EQ(readFile(history + "/PictureData.csv"), crlf({"IMG_0001.jpg", "", "IMG_0001_2.jpg", ""}));
    // Only the taken-over pictures' lines are emptied.
    EXPECT_EQ(readFile(history + "/MeasData.csv"), crlf({"roof", "24/01/02", "", "", "", "", gone, "", "", "memo"}));

    QStringList files;
    for (const char* name : {"/MeasData.csv", "/PictureData.csv", "/Pictures/IMG_0001.jpg", "/Pictures/IMG_0001_2.jpg"})
        files << history + name;
    std::vector<Stamp> before;
    for (const QString& file : files)
        before.push_back(stampOf(file));
    // A fresh state, so the second read can rely only on what the first left on disk.
    CustomerState again;
    UserDataRead(again, place, "0001_Yamada");
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(stampOf(files[i]), before[i]) << files[i].toStdString();
    EXPECT_EQ(again.WorkHistoryList[0].Picture, state.WorkHistoryList[0].Picture);
}

TEST_F(CustomerTree, PictureDataLinesThatAreNoBareNamesAreIgnored)
{
    const QString history = customer() + "/1_roof";
    writeFile(customer() + "/UserData.csv", crlf({"0001", "Yamada"}));
    writeFile(history + "/MeasData.csv", crlf({"roof"}));
    // The first three would lead out of the Pictures folder or into a folder below it, and only
    // "ok.jpg" names a file directly in it.
    const QByteArray lines = crlf({"../../UserData.csv", "..", "sub/p.jpg", "ok.jpg"});
    writeFile(history + "/PictureData.csv", lines);
    UserDataRead(state, place, "0001_Yamada");
    const auto& pictures = state.WorkHistoryList[0].Picture;
    EXPECT_EQ(pictures[0], "");
    EXPECT_EQ(pictures[1], "");
    EXPECT_EQ(pictures[2], "");
    EXPECT_EQ(pictures[3], history + "/Pictures/ok.jpg");
    // Ignored lines are not cleared from the file.
    EXPECT_EQ(readFile(history + "/PictureData.csv"), lines);
}
