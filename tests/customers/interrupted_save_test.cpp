// A save stopped after each step, as a kill leaves it.
#include "customer_page_support.h"

#include "customers/core/customer_formats.h"
#include "platform/files/folder_tree.h"

#include <QDirIterator>
#include <QFileInfo>

namespace {

// Named as the instrument's transfers leave them.
const QStringList Measurements = {"1_roof/000001_000001_2026-05-01.csv", "2_wall/000002_000001_2026-05-02.csv"};

// Saves once while copying the users folder after each step, then lets a test put any of those
// copies back and work on it as if the program had been killed there.
class InterruptedSaveTest : public CustomerPageTest {
protected:
    // Each history holds a measurement.
    void storeAlpha()
    {
        // The titles fill slots 0 and 1 and so give the folders 1_roof and 2_wall, which the paths
        // in Measurements rely on.
        storeCustomer("1", "Alpha", {"roof", "wall"}, "arufa");
        for (const QString& file : Measurements)
            writeFile(users() + "/1_Alpha/" + file, "measured\r\n");
    }

    // The folders after each step, each copied aside;
    // `edit` changes the records before the save.
    QStringList disksAfterEachStep(const QString& newFolder, const std::function<void(customers::CustomerState&)>& edit)
    {
        // The records are read back from 1_Alpha before they are edited, so the save starts from
        // what is on the disk.
        customers::CustomerState saved;
        customers::UserDataRead(saved, place(), "1_Alpha");
        edit(saved);
        QStringList disks;
        // The size is read before the new path is added, so the copies are steps/0, steps/1 and so
        // on, in the order of the steps.
        const auto keep = [&] {
            disks << path("steps/" + QString::number(disks.size()));
            platform::files::copyFolderTree(users(), disks.last(), platform::files::ExistingFiles::Refuse);
        };
        EXPECT_FALSE(customers::UserDataSave(saved, place(), "1_Alpha", newFolder, {.afterEachStep = keep}));
        return disks;
    }

    // Replaces the whole users folder. The trial before has saved into it, and its leftovers would
    // hide what this copy lacks.
    void startFrom(const QString& disk)
    {
        QDir(users()).removeRecursively();
        platform::files::copyFolderTree(disk, users(), platform::files::ExistingFiles::Refuse);
    }

    // Where each measurement file now lies.
    QStringList measurementsOnDisk()
    {
        // Paths are relative to the users folder, such as
        // 1_Alpha/1_roof/000001_000001_2026-05-01.csv; the + 1 drops the slash. The filter passes
        // over the program's own files such as UserData.csv, and the sort is needed because the
        // iterator promises no order.
        QStringList found;
        QDirIterator it(users(), {"0000*.csv"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next().mid(users().size() + 1);
        found.sort();
        return found;
    }
};

} // namespace

// Every copied disk goes through the same round: list the customers, open the one found, check
// that nothing is missing, save, and check that a single folder remains.
TEST_F(InterruptedSaveTest, EveryStopOfASaveOpensWholeAndTheNextSaveLeavesOneFolder)
{
    struct Case {
        const char* save;
        QString newFolder;
        std::function<void(customers::CustomerState&)> edit;
    };
    const Case cases[] = {
        {"a rename with a renamed and a new history", "1_Gamma",
         [](customers::CustomerState& saved) {
             saved.CurUser.Name = "Gamma";
             saved.CurUser.Memo = "renamed";
             // Slot 1 held "wall", so its folder has to change its name along with the customer's.
             // Slot 2 was empty, so "shed" is a new history.
             saved.WorkHistoryList[1].Title = "wall east";
             saved.WorkHistoryList[2].Title = "shed";
         }},
        {"the same name with a new memo and layout", "1_Alpha",
         [](customers::CustomerState& saved) {
             saved.CurUser.Memo = "memo";
             saved.CurArray.PmMaxText = "12.3";
         }},
    };
    mainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        storeAlpha();
        QStringList disks = disksAfterEachStep(c.newFolder, c.edit);
        // Without this a save that never called the hook would leave no disks, and the loop below
        // would pass without checking anything.
        ASSERT_GE(disks.size(), 5);
        if (c.newFolder != "1_Alpha") {
            // Older versions renamed the folder first.
            QDir(users()).removeRecursively();
            // The records stay unedited here: the folder becomes 1_Gamma while UserData.csv inside
            // still says Alpha.
            storeAlpha();
            QDir(users()).rename("1_Alpha", c.newFolder);
            disks << path("steps/moved_first");
            platform::files::copyFolderTree(users(), disks.last(), platform::files::ExistingFiles::Refuse);
        }
        for (const QString& disk : disks) {
            SCOPED_TRACE(disk.toStdString());
            startFrom(disk);
            dialogs().clear();
            asHandler([&] { page().UserListIni(true); });
            ASSERT_EQ(column(0), QStringList{"1"}); // listed once
            // Depending on the step, the records say Alpha or Gamma. Either is accepted, but
            // whatever the list shows must hold for the page, the folder and the file afterwards.
            const QString name = column(1).first();
            open("1");
            EXPECT_TRUE(asked().isEmpty()) << asked().join('|').toStdString(); // no missing files
            EXPECT_EQ(page().TxtIn[1].Text(), name);
            EXPECT_EQ(page().TxtIn[2].Text(), "arufa");
            EXPECT_EQ(state().WorkHistoryList[0].Title, "roof");
            // May be "wall" or "wall east", depending on how far the save came, so just an empty
            // title is wrong.
            EXPECT_FALSE(state().WorkHistoryList[1].Title.isEmpty());
            // The count shows that no measurement was lost or doubled, the prefix below that each
            // lies in the folder the page has opened.
            EXPECT_EQ(measurementsOnDisk().size(), Measurements.size());
            for (const QString& file : measurementsOnDisk())
                EXPECT_TRUE(file.startsWith(state().CurUserFolder + '/')) << file.toStdString();

            bool saved = false;
            // This ordinary save has to finish what the stopped one began, including any folder
            // move still due.
            asHandler([&] { saved = page().CmdBtn0_Click(false); });
            EXPECT_TRUE(saved);
            const QString folder = "1_" + name;
            EXPECT_EQ(folders(users()), QStringList{folder});
            const customers::UserFileRead user = customers::readUserFile(users() + '/' + folder);
            // Folder name and record must agree again, as in 1_Gamma holding number 1 and name
            // Gamma.
            EXPECT_EQ(user.user.ManageNo + '_' + user.user.Name, folder);
            EXPECT_EQ(measurementsOnDisk().size(), Measurements.size());
            for (const QString& file : measurementsOnDisk())
                EXPECT_TRUE(file.startsWith(folder + '/')) << file.toStdString();
            EXPECT_EQ(column(1), QStringList{name});
        }
        QDir(users()).removeRecursively();
        // The next case numbers its copies from 0 again, so the old ones have to go.
        QDir(path("steps")).removeRecursively();
        QDir().mkpath(users());
    }
}

TEST_F(InterruptedSaveTest, ASaveThatRenamesWritesTheFilesFirstAndMovesTheFolderLast)
{
    storeAlpha();
    const QStringList disks = disksAfterEachStep("1_Gamma", [](customers::CustomerState& saved) {
        saved.CurUser.Name = "Gamma";
    });
    ASSERT_GE(disks.size(), 2);
    // Leaves out the last disk. With six copies, 0 to 4 must still show 1_Alpha and copy 5 alone
    // 1_Gamma.
    for (int step = 0; step + 1 < disks.size(); ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(folders(disks[step]), QStringList{"1_Alpha"});
    }
    // The last copy but one is the state just before the move: the file already holds the new name
    // while the folder has the old one.
    EXPECT_EQ(customers::readUserFile(disks[disks.size() - 2] + "/1_Alpha").user.Name, "Gamma");
    EXPECT_EQ(folders(disks.last()), QStringList{"1_Gamma"});
}
