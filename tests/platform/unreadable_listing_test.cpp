// Pipes and dangling links are told, never opened; a link
// to a file elsewhere is listed.
#include "platform/files/listing.h"

#include "support/unreadable_files.h"

#include <QTemporaryDir>

using namespace platform::files;

namespace {

// Joins path and reason into one string per skipped name, so a single comparison checks the names,
// their reasons and their order. Any reason but NotRegularFile reads as "unreadable".
QStringList told(const std::vector<SkippedName>& skipped)
{
    QStringList entries;
    for (const SkippedName& name : skipped)
        entries << name.readable() + (name.reason == SkipReason::NotRegularFile ? " not regular" : " unreadable");
    return entries;
}

} // namespace

TEST(UnreadableListing, FilesThatCannotBeReadAreToldWithWhy)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/list";
    const QString elsewhere = dir.path() + "/elsewhere";
    // A folder whose name fits the pattern: listing files must neither return it nor report it as
    // skipped.
    QDir().mkpath(folder + "/sub.csv");
    makeStanding(Standing::Pipe, folder + "/a.csv", elsewhere);
    makeStanding(Standing::LinkToPipe, folder + "/b.csv", elsewhere);
    makeStanding(Standing::LinkToFile, folder + "/c.csv", elsewhere, "c");
    makeStanding(Standing::LinkNowhere, folder + "/d.csv", elsewhere);
    // A pipe that does not fit "*.csv" must not be told at all.
    makeStanding(Standing::Pipe, folder + "/e.txt", elsewhere);

    const Listing files = listFolder(folder, "*.csv", EntryKind::Files);
    EXPECT_EQ(files.names, QStringList{"c.csv"});
    EXPECT_EQ(told(files.skipped),
              (QStringList{folder + "/a.csv not regular", folder + "/b.csv not regular", folder + "/d.csv unreadable"}));
    const Listing folders = listFolder(folder, "*.csv", EntryKind::Folders);
    EXPECT_EQ(folders.names, QStringList{"sub.csv"});
    EXPECT_TRUE(folders.skipped.empty());

    // A missing file is no fault.
    std::vector<SkippedName> skipped;
    // c.csv links to an ordinary file and is still noted as unreadable, so the call itself states
    // that reading failed; only missing.csv adds no entry.
    for (const char* name : {"a.csv", "c.csv", "d.csv", "sub.csv", "missing.csv"})
        noteUnreadableFile(skipped, folder, name);
    EXPECT_EQ(told(skipped), (QStringList{folder + "/a.csv not regular", folder + "/c.csv unreadable",
                                          folder + "/d.csv unreadable", folder + "/sub.csv not regular"}));
}
