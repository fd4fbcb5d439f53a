// Even those of files moved after a kill. Non-regular
// entries stay. One listing per run.
#include "platform/files/text_file.h"
#include "support/old_files.h"
#include "support/planted_links.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>

using namespace platform::files;

namespace {

QStringList entriesLeftIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A week back; a link itself, not its target.
void makeOld(const QString& path)
{
    const timespec week{::time(nullptr) - 7 * 24 * 3600, 0};
    const timespec times[2]{week, week};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(StaleSweep, EveryStaleTemporaryOfTheFolderGoesAtItsFirstWrite)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("history");
    const QStringList swept{
        ".250630_100100_0001-01-01.csv.kvt2700-Aa1111.tmp", // its file renamed by a number edit
        ".CheckMemory.csv.kvt2700-Bb2222.tmp",
        ".MeasData.csv.kvt2700-Cc3333.tmp", // the file written
        ".250701_100100_0001-01-01.csv.kvt2700-recvng.tmp", // as the transfer named them
    };
    for (const QString& name : swept)
        writeOldFile(folder + "/" + name, "killed half-way");
    const QString fifo = ".UserData.csv.kvt2700-Ff0000.tmp", inner = ".PointNames.csv.kvt2700-Dd0000.tmp";
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/" + fifo).constData(), 0666), 0);
    makeOld(folder + "/" + fifo);
    writeOldFile(folder + "/" + inner + "/inside.csv", "a folder's file");
    makeOld(folder + "/" + inner);
    PlantedLink link(folder + "/.Memo.csv.kvt2700-Ll0000.tmp", Planted::LinkOutside);
    makeOld(link.path());
    writeOldFile(folder + "/MeasData.csv.kvt2700-Ee4444.tmp", "a user's file"); // no leading dot

    ASSERT_TRUE(writeBytesAtomically(folder + "/MeasData.csv", "new\r\n"));
    const QStringList staying{".Memo.csv.kvt2700-Ll0000.tmp", inner, fifo, "MeasData.csv",
                              "MeasData.csv.kvt2700-Ee4444.tmp"};
    EXPECT_EQ(entriesLeftIn(folder), staying);
    link.expectUntouched();
    EXPECT_EQ(entriesLeftIn(folder + "/" + inner), QStringList{"inside.csv"});

    // Left after the first write: only the next run sweeps it.
    writeOldFile(folder + "/" + swept[0], "killed half-way");
    ASSERT_TRUE(writeBytesAtomically(folder + "/CheckMemory.csv", "1\r\n"));
    EXPECT_TRUE(QFile::exists(folder + "/" + swept[0]));
}

} // namespace
