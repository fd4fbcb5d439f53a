// Only a regular file is replaced; anything else: 75,
// left alone. Folders on the path may be links.
#include "platform/errors.h"
#include "platform/files/file_fault.h"
#include "platform/files/file_link.h"
#include "platform/files/folder_tree.h"
#include "platform/files/replacing_write.h"
#include "platform/files/text_file.h"
#include "support/planted_links.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

using namespace platform::files;

namespace {

// Hidden and System are needed by the checks below: without them a leftover dot file, a FIFO or a
// dangling link would be missing from the list.
QStringList everyEntryIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// 0 when written, else the number of the fault.
int faultOf(const FileResult& written) { return written.number(); }

// It must name the file the copy stopped at.
int copyFault(const QString& source, const QString& destination, ExistingFiles existing)
{
    // copyFolderTree reports by throwing, not by a FileResult, so the number is taken from the
    // exception to fit the same table of writers.
    try {
        copyFolderTree(source, destination, existing);
        return 0;
    } catch (const platform::RuntimeError& error) {
        // Built from the error's own number, so this compares only wording and path; the number is
        // left for the caller to check.
        EXPECT_EQ(error.description(), platform::fileError(error.number(), destination + "/UserData.csv").description());
        return error.number();
    }
}

// One way of writing, given the test's root folder and the file to replace. It returns 0 when
// written, else the number of the fault.
struct Writer {
    const char* what;
    std::function<int(const QString& dir, const QString& target)> write;
};

// The entries all aim at dir/data/UserData.csv. The tree copy ignores `target` and arrives there
// by copying dir/source, which holds a file of that name, onto dir/data.
const Writer writers[] = {
    {"replacing write", [](const QString&, const QString& target) { return faultOf(writeBytesAtomically(target, "new\r\n")); }},
    {"text lines", [](const QString&, const QString& target) { return faultOf(writeTextLines(target, {"new"})); }},
    {"flushed by the caller",
     [](const QString&, const QString& target) {
         // Open, write and commit run in this order, each only after the one before succeeded, so
         // `done` ends up holding the first fault.
         ReplacingWrite write(target, Flush::ByTheCaller);
         FileResult done = write.open();
         if (done)
             done = write.write("new\r\n");
         if (done)
             done = write.commit();
         return faultOf(done);
     }},
    {"second name",
     [](const QString& dir, const QString& target) { return faultOf(replaceByLink(dir + "/source/UserData.csv", target)); }},
    {"copy",
     [](const QString& dir, const QString& target) { return faultOf(replaceByCopy(dir + "/source/UserData.csv", target)); }},
    {"append", [](const QString&, const QString& target) { return faultOf(appendBytes(target, "new\r\n")); }},
    {"tree copy replacing",
     [](const QString& dir, const QString&) { return copyFault(dir + "/source", dir + "/data", ExistingFiles::Replace); }},
};

// `plant` returns a check that it is unchanged.
struct Standing {
    const char* what;
    // The returned check runs long after `plant` has returned, so it must own whatever it looks
    // at.
    std::function<std::function<void()>(const QString& target)> plant;
};

std::function<void()> planted(const QString& target, Planted kind)
{
    // Shared because std::function needs a callable that can be copied; the check keeps the
    // PlantedLink alive until it is dropped itself.
    auto link = std::make_shared<PlantedLink>(target, kind);
    return [link] { link->expectUntouched(); };
}

const Standing standings[] = {
    {plantedName(Planted::LinkToFifo), [](const QString& target) { return planted(target, Planted::LinkToFifo); }},
    {plantedName(Planted::LinkOutside), [](const QString& target) { return planted(target, Planted::LinkOutside); }},
    {"a link leading nowhere yet",
     [](const QString& target) {
         // QTemporaryDir deletes its folder when destroyed, so the check shares ownership;
         // otherwise the folder would be gone before the check looks into it.
         auto outside = std::make_shared<QTemporaryDir>();
         EXPECT_TRUE(QFile::link(outside->filePath("new.csv"), target));
         return std::function<void()>([outside, target] {
             // A writer that replaced the link would change this target; one that followed it
             // would leave new.csv in the outside folder.
             EXPECT_EQ(QFileInfo(target).symLinkTarget(), outside->filePath("new.csv"));
             EXPECT_EQ(everyEntryIn(outside->path()), QStringList{});
         });
     }},
    {"a FIFO",
     [](const QString& target) {
         EXPECT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0666), 0);
         return std::function<void()>([target] {
             struct stat status {};
             // lstat looks at the entry itself without opening it, so nothing waits for a writer.
             EXPECT_EQ(::lstat(QFile::encodeName(target).constData(), &status), 0);
             EXPECT_TRUE(S_ISFIFO(status.st_mode));
         });
     }},
    {"a folder",
     [](const QString& target) {
         EXPECT_TRUE(QDir().mkpath(target + "/inside"));
         return std::function<void()>([target] { EXPECT_EQ(everyEntryIn(target), QStringList{"inside"}); });
     }},
};

// Pairs 7 writers with 5 standings, 35 cases, each in a new temporary folder so that no case sees
// what another left behind.
TEST(WriteRefusals, OnlyARegularFileIsReplaced)
{
    for (const Writer& writer : writers) {
        for (const Standing& standing : standings) {
            SCOPED_TRACE(std::string(writer.what) + " onto " + standing.what);
            QTemporaryDir dir;
            writeFile(dir.filePath("source/UserData.csv"), "source\r\n");
            const QString folder = dir.filePath("data"), target = folder + "/UserData.csv";
            QDir().mkpath(folder);
            const std::function<void()> expectAsItWas = standing.plant(target);

            EXPECT_EQ(writer.write(dir.path(), target), platform::error::PathFileAccess);
            expectAsItWas();
            EXPECT_EQ(everyEntryIn(folder), QStringList{"UserData.csv"}); // no temporary stays
            EXPECT_EQ(readFile(dir.filePath("source/UserData.csv")), "source\r\n");
        }
    }
}

// A linked folder would carry the files out.
TEST(WriteRefusals, ATreeCopyNeverEntersALinkedFolder)
{
    // The policy for existing files makes no difference here: a link to a folder is refused even
    // under Replace and Keep.
    for (const ExistingFiles existing : {ExistingFiles::Refuse, ExistingFiles::Replace, ExistingFiles::Keep}) {
        SCOPED_TRACE(int(existing));
        QTemporaryDir dir, outside;
        writeFile(dir.filePath("source/2_Roof/MeasData.csv"), "roof\r\n");
        QDir().mkpath(dir.filePath("backup"));
        ASSERT_TRUE(QFile::link(outside.path(), dir.filePath("backup/2_Roof")));
        try {
            copyFolderTree(dir.filePath("source"), dir.filePath("backup"), existing);
            ADD_FAILURE() << "copied through the link";
        } catch (const platform::RuntimeError& error) {
            EXPECT_EQ(error.number(), platform::error::PathFileAccess);
            // 75 is the number of PathFileAccess. The path named is the linked folder, not
            // MeasData.csv inside it.
            EXPECT_EQ(error.description(), platform::fileError(75, dir.filePath("backup/2_Roof")).description());
        }
        EXPECT_EQ(everyEntryIn(outside.path()), QStringList{});
        EXPECT_TRUE(QFileInfo(dir.filePath("backup/2_Roof")).isSymLink());
    }
}

// A linked home or share: only the file is checked.
TEST(WriteRefusals, AFolderReachedThroughALinkIsWrittenAsAnyOther)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("real/data"));
    ASSERT_TRUE(QFile::link(dir.filePath("real"), dir.filePath("home")));
    // Files are written through home/data and read back through real/data, which proves that they
    // landed behind the link.
    const QString folder = dir.filePath("home/data");
    writeFile(dir.filePath("source/MeasData.csv"), "copied\r\n");

    ASSERT_TRUE(writeBytesAtomically(folder + "/UserData.csv", "written\r\n"));
    ASSERT_TRUE(replaceByLink(dir.filePath("source/MeasData.csv"), folder + "/Linked.csv"));
    ASSERT_TRUE(appendBytes(folder + "/log.txt", "line\r\n"));
    ASSERT_NO_THROW(copyFolderTree(dir.filePath("source"), folder + "/copy", ExistingFiles::Replace));
    // The second run finds the folder and file left by the first, so Replace is tried on a new
    // file and on an existing one.
    ASSERT_NO_THROW(copyFolderTree(dir.filePath("source"), folder + "/copy", ExistingFiles::Replace));
    EXPECT_EQ(readFile(dir.filePath("real/data/UserData.csv")), "written\r\n");
    EXPECT_EQ(readFile(dir.filePath("real/data/Linked.csv")), "copied\r\n");
    EXPECT_EQ(readFile(dir.filePath("real/data/log.txt")), "line\r\n");
    EXPECT_EQ(readFile(dir.filePath("real/data/copy/MeasData.csv")), "copied\r\n");
}

} // namespace
