// Fills a folder of its own, flushed, then renamed.
#include "platform/errors.h"
#include "platform/files/folder_commit.h"
#include "platform/files/folder_tree.h"
#include "support/file_size_limit.h"
#include "support/folder_snapshot.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

using namespace platform::files;

namespace {

// The time is set after the bytes, since writing would change it again. UTIME_OMIT leaves the
// access time alone.
void writeDatedFile(const QString& path, const QByteArray& bytes, time_t seconds, long nanoseconds)
{
    writeFile(path, bytes);
    const timespec times[2]{{0, UTIME_OMIT}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Turns the outcome into a number so that a table can hold it: 0 for a finished copy, else the
// number of the error raised.
int copyFault(const QString& source, const QString& destination)
{
    try {
        copyIntoNewFolder(source, destination);
        return 0;
    } catch (const platform::RuntimeError& error) {
        return error.number();
    }
}

} // namespace

// Times to the ns; the program's temporaries stay out.
TEST(NewFolderCopy, CarriesBytesLinksAndTimes)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source");
    QByteArray large(200 * 1024 + 7, '\0'); // more than one read's worth
    // The pattern repeats every 251 bytes, which no power of two is a multiple of, so a block
    // written twice or in the wrong place changes the contents. The largest product, 204806 *
    // 7919, still fits in an int.
    for (int i = 0; i < large.size(); ++i)
        large[i] = char(i * 7919 % 251);
    writeDatedFile(source + "/1_A/UserData.csv", "name\r\n", 1'700'000'000, 123'456'789);
    writeDatedFile(source + "/1_A/UserData.csv.backup", "kept\r\n", 1'600'000'000, 1);
    writeDatedFile(source + "/1_A/1_roof/Pictures/photo1.jpg", large, 1'650'000'000, 999'999'999);
    writeFile(source + "/1_A/empty.txt", "");
    ASSERT_TRUE(QFile::link("UserData.csv", source + "/1_A/latest"));
    // Its target does not exist, so the copy can carry it only as a link, not by following it.
    ASSERT_TRUE(QFile::link("gone.csv", source + "/1_A/dangling"));
    QDir().mkpath(source + "/2_B");
    // Taken before the temporary file is added, so a copy equal to it proves that the file was
    // left out.
    const auto original = folderSnapshot(source);
    writeFile(source + "/1_A/.UserData.csv.kvt2700-AbC123.tmp", "killed half-way");

    // The parent folder "copy" does not exist yet, so the copy has to make it as well.
    copyIntoNewFolder(source, dir.filePath("copy/USER_DATA"));
    EXPECT_EQ(folderSnapshot(dir.filePath("copy/USER_DATA")), original);
}

// The cause is named; a file there is never replaced.
TEST(NewFolderCopy, AFailedFileLeavesNothingOfItself)
{
    // The source file has 7 bytes, so a limit of 3 fails the write part of the way through, after
    // some bytes may already be on disk.
    const struct {
        const char* name;
        bool standing;    // a file of the name is at the destination already
        bool unreadable;  // the source file cannot be read
        rlim_t writable;  // bytes a file may take before the disk counts as full
        int fault;
        QStringList left; // what the destination folder holds afterwards
    } cases[] = {
        {"copied", false, false, RLIM_INFINITY, 0, {"M1.dat"}},
        {"full disk", false, false, 3, platform::error::DiskFull, {}},
        {"unreadable source", false, true, RLIM_INFINITY, platform::error::PermissionDenied, {}},
        {"file standing", true, false, RLIM_INFINITY, 58, {"M1.dat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath("source/M1.dat");
        writeFile(file, "VER.8\r\n");
        if (c.standing)
            writeFile(dir.filePath("copy/M1.dat"), "mine");
        if (c.unreadable)
            QFile::setPermissions(file, QFile::WriteOwner);
        {
            // The limit ends with this block, before the results are looked at.
            const FileSizeLimit limit(c.writable);
            EXPECT_EQ(copyFault(dir.filePath("source"), dir.filePath("copy")), c.fault);
        }
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        // Hidden entries are listed too, so a leftover temporary with a dot name would show.
        EXPECT_EQ(QDir(dir.filePath("copy")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), c.left);
        if (c.standing) {
            EXPECT_EQ(readFile(dir.filePath("copy/M1.dat")), "mine");
        }
    }
}

// Not even an empty folder, which rename() replaces.
TEST(NewFolderCopy, TheFinalNameNeverReplacesWhatStandsThere)
{
    const struct {
        const char* name;
        const char* standing; // what stands at the final name: "", "folder", "file" or "folder with a file"
        int fault;
    } cases[] = {
        {"free", "", 0},
        {"an empty folder", "folder", NameTaken},
        {"a folder with a file", "folder with a file", NameTaken},
        {"a file", "file", NameTaken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString working = dir.filePath("KVT20260101_000000.unfinished"), final = dir.filePath("KVT20260101_000000");
        writeFile(working + "/USER_DATA/a.csv", "a\r\n");
        const QString standing = c.standing;
        if (standing == "file")
            writeFile(final, "mine");
        else if (standing.startsWith("folder"))
            QDir().mkpath(final);
        if (standing == "folder with a file")
            writeFile(final + "/mine.txt", "mine");
        // Only a folder has a snapshot to compare later; a file is checked by its contents.
        const auto before = standing.isEmpty() || standing == "file" ? std::map<std::string, std::string>{}
                                                                     : folderSnapshot(final);
        // Flushed first, so the contents are on disk before the final name appears.
        ASSERT_EQ(syncFileSystem(working), 0);
        EXPECT_EQ(renameFolderNoReplace(working, final), c.fault);
        if (c.fault == 0) {
            // The folder was moved, not copied: the working name is gone.
            EXPECT_FALSE(QFileInfo::exists(working));
            EXPECT_EQ(readFile(final + "/USER_DATA/a.csv"), "a\r\n");
        } else {
            // A refused rename leaves the working folder as it was, so nothing is lost and another
            // name can be tried.
            EXPECT_EQ(readFile(working + "/USER_DATA/a.csv"), "a\r\n");
            if (standing == "file") {
                EXPECT_EQ(readFile(final), "mine");
            } else {
                EXPECT_EQ(folderSnapshot(final), before);
            }
        }
    }
    EXPECT_EQ(syncFileSystem("/no/such/folder"), platform::error::PathNotFound);
}
