// A customer save that renames a history, stopped after each of
// its steps or of its take-back, as a kill leaves it.
#include "data_view_support.h"

#include "customers/core/customer_formats.h"
#include "customers/core/customer_io.h"
#include "platform/files/folder_tree.h"

#include <QDirIterator>

namespace {

const QString OldTitle = "wall";
const QString TypedTitle = "wall east";

// The save runs once for each case and copies the data folder aside after each step. Each copy is
// later put back as the live folder and opened, so every stop is judged on its own disk.
class InterruptedHistoryRenameTest : public DataViewTest {
protected:
    QString users() const { return dataRoot() + "/USER_DATA"; }
    customers::CustomerPlace place() { return {dataRoot(), customers::TreeNames::fromTexts(program().lang)}; }

    // "roof" holds two measurements, "wall" three.
    void storeAlpha()
    {
        // A case before may have left the customer as "0001_Gamma", so the whole tree goes, and
        // the list in memory with it.
        QDir(users()).removeRecursively();
        QDir().mkpath(users());
        program().customers.UserList.clear();
        storeCustomer("0001", "Alpha", {"roof", OldTitle});
        writeMeasurements(historyFolder("0001", "Alpha", 1, "roof"), 2);
        writeMeasurements(historyFolder("0001", "Alpha", 2, OldTitle), 3);
    }

    // The data folder after each step, each copied aside. Taken
    // back: another program changes "UserData.csv" meanwhile.
    QStringList disksOfSave(const QString& newFolder, bool takenBack)
    {
        // The save works on a state of its own, read from disk. The program's own lists do not
        // learn the typed title and must find it on the disk later.
        customers::CustomerState saving;
        customers::UserDataRead(saving, place(), "0001_Alpha");
        // The list counts from 0 and the folders from 1: entry 1 is the history in "2_wall".
        saving.WorkHistoryList[1].Title = TypedTitle;
        if (newFolder != "0001_Alpha")
            saving.CurUser.Name = "Gamma";
        QStringList disks;
        // The number of copies so far names the next one: "steps/0", then "steps/1". The list
        // therefore keeps the order the disk went through.
        const auto keep = [&] {
            disks << path("steps/" + QString::number(disks.size()));
            platform::files::copyFolderTree(users(), disks.last(), platform::files::ExistingFiles::Refuse);
        };
        const auto step = [&] {
            // No copy yet means the first step, so the foreign change is made once, and before the
            // copy that shows it. The record starts from the one being saved, whose name may be
            // "Gamma"; "Alpha" is put back so that the site name is what the other program
            // changed.
            if (takenBack && disks.isEmpty()) {
                customers::UserRecord other = saving.CurUser;
                other.Name = "Alpha";
                other.SiteName = "changed elsewhere";
                customers::writeCustomerLines(users() + "/0001_Alpha/" + customers::formats::UserDataFile,
                                              customers::formats::userDataLines(other));
            }
            keep();
        };
        // Take-back steps use the plain copy and add to the same list. A save that ran into the
        // foreign change must report a refusal, the others none.
        const bool refused = bool(customers::UserDataSave(saving, place(), "0001_Alpha", newFolder, {.afterEachStep = step, .afterEachTakeBackStep = keep}));
        EXPECT_EQ(refused, takenBack);
        return disks;
    }

    void startFrom(const QString& disk)
    {
        QDir(users()).removeRecursively();
        platform::files::copyFolderTree(disk, users(), platform::files::ExistingFiles::Refuse);
    }

    // The history folder's title differs from its file's.
    bool titlesDisagree(const QString& disk)
    {
        // At a given stop the customer's folder may carry the old or the new name, so all are
        // searched. A hit is "2_wall east" whose file still begins with "wall"; a disk without
        // that folder counts as agreeing.
        for (const QString& customer : QDir(disk).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString history = disk + '/' + customer + "/2_" + TypedTitle;
            const auto meas = customers::readCustomerLines(history + '/' + customers::formats::MeasDataFile);
            if (meas && meas->lines.value(0) == OldTitle)
                return true;
        }
        return false;
    }

    int measurementsOnDisk()
    {
        int found = 0;
        // The pattern fits names like "250630_100100_0001-01-01.csv" but not "MeasData.csv" or
        // "UserData.csv", which have no underscore.
        for (QDirIterator it(users(), {"*_*_*-*-*.csv"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++found;
        return found;
    }

    // Each history as the data view opens it.
    void expectEveryHistoryWhole(const QString& title)
    {
        openHistory(0, 0);
        EXPECT_EQ(page().CmbHistorySel[0].Text(), "roof");
        EXPECT_EQ(set().MeasCount, 2);
        openHistory(0, 1);
        EXPECT_EQ(page().CmbHistorySel[0].Text(), title);
        EXPECT_EQ(set().MeasCount, 3);
    }
};

} // namespace

TEST_F(InterruptedHistoryRenameTest, EveryStopKeepsTheMeasurementsUnderTheTypedOrTheOldTitle)
{
    struct Case {
        const char* save;
        QString newFolder;
        bool takenBack;
    };
    const Case cases[] = {
        {"the history renamed", "0001_Alpha", false},
        {"the history and the customer renamed", "0001_Gamma", false},
        {"the history renamed, taken back", "0001_Alpha", true},
        {"the history and the customer renamed, taken back", "0001_Gamma", true},
    };
    mainWindow().Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        storeAlpha();
        const QStringList disks = disksOfSave(c.newFolder, c.takenBack);
        // With fewer copies the loop below would prove little.
        ASSERT_GE(disks.size(), 4);
        // At least one stop must fall between the folder's new name and the file's new title, or
        // the hardest state would go untested.
        EXPECT_TRUE(std::any_of(disks.begin(), disks.end(), [&](const QString& disk) { return titlesDisagree(disk); }));
        for (const QString& disk : disks) {
            SCOPED_TRACE(disk.toStdString());
            startFrom(disk);
            dialogs().clear();
            openCustomer("0001");
            EXPECT_TRUE(dialogs().texts().isEmpty()) << dialogs().texts().join('|').toStdString();
            // Either title will do, but the choice made at this opening is then binding for all
            // checks below.
            const QString title = program().customers.WorkHistoryList[1].Title;
            EXPECT_TRUE(title == TypedTitle || title == OldTitle) << title.toStdString();
            // Settled on disk: the next program to read it agrees.
            const QString historyFolder =
                place().customer(program().customers.CurUserFolder) + "/2_" + title;
            // Read from disk again, as an opening that mended the title in memory alone would pass
            // the check above. A missing file gives an empty text and fails.
            const auto meas = customers::readCustomerLines(historyFolder + "/MeasData.csv");
            EXPECT_EQ(meas ? meas->lines.value(0) : QString(), title);
            expectEveryHistoryWhole(title);

            // Back on the customer page, read anew as a page switch does.
            openCustomer("0001");
            // Saving with nothing edited must raise no box and must leave the settled title alone.
            bool saved = false;
            asHandler([&] { saved = mainWindow().customerPage().CmdBtn0_Click(false); });
            EXPECT_TRUE(saved);
            EXPECT_TRUE(dialogs().texts().isEmpty()) << dialogs().texts().join('|').toStdString();
            openCustomer("0001");
            EXPECT_EQ(program().customers.WorkHistoryList[1].Title, title);
            EXPECT_TRUE(QFileInfo(place().customer(program().customers.CurUserFolder) + "/2_" + title).isDir());
            expectEveryHistoryWhole(title);
            // Two of "roof" and three of the renamed history: fewer means a loss, more a copy left
            // behind.
            EXPECT_EQ(measurementsOnDisk(), 5);
        }
        // The next case numbers its copies from 0 again and must not meet these.
        QDir(path("steps")).removeRecursively();
    }
}
