// Shared with the Windows program and file managers,
// a customer folder may carry any name.
#include "customer_page_support.h"

#include "platform/files/cp932.h"
#include "support/folder_snapshot.h"
#include "text/core/text_numbers.h"

using platform::dialogs::Answer;

namespace {

// The folder name is kept apart from number and name because in these tests the two may disagree.
struct StoredFolder {
    QString folder, number, name; // number and name as its "UserData.csv" holds them
};

class FoldersMadeElsewhereTest : public CustomerPageTest {
protected:
    // Memo = folder name: shows which folder was read.
    void store(const StoredFolder& stored)
    {
        customers::CustomerState customer;
        customer.CurUser.ManageNo = stored.number;
        customer.CurUser.Name = stored.name;
        customer.CurUser.Memo = stored.folder;
        customer.WorkHistoryList[0].Title = "roof";
        // The folder name is passed in, so the customer can be stored under a name that its own
        // number and name would not give.
        ASSERT_FALSE(customers::UserDataSave(customer, place(), {}, stored.folder));
        // Whole as the Windows program leaves it.
        const QString history = users() + '/' + stored.folder + "/1_roof";
        // With the picture folder and list already there, opening the customer has nothing to add,
        // and the tree can be compared before and after.
        QDir().mkpath(history + '/' + place().names.PictureFolders.value(0));
        writeFile(history + "/PictureData.csv", "\r\n\r\n\r\n\r\n");
    }
    // Finds the row by folder, since copies share number and name. Row 0 is the heading, and the
    // row's data is its index in UserList, so the search works in whatever order the list is
    // sorted. Gives -1 if no row has the folder.
    int rowOfFolder(const QString& folder)
    {
        for (int row = 1; row < page().MfgUserList.Rows(); ++row)
            if (state().UserList[std::size_t(page().MfgUserList.RowData(row))].Folder == folder)
                return row;
        return -1;
    }
    void openFolder(const QString& folder)
    {
        page().MfgUserList.setRow(rowOfFolder(folder));
        asHandler([&] { page().MfgUserList_Click(); });
    }
    std::map<std::string, std::string> tree() { return folderSnapshot(users()); }
    std::map<std::string, std::string> folderTree(const QString& folder) { return folderSnapshot(users() + '/' + folder); }
};

// Entries below `folder`, keyed by their path inside it.
std::map<std::string, std::string> subtree(const std::map<std::string, std::string>& snapshot, const QString& folder)
{
    std::map<std::string, std::string> inside;
    // The slash at the end keeps names apart that begin alike: "0101_Alpha Solar Ltd/" does not
    // match paths in "0101_Alpha Solar Ltd (copy)".
    const std::string prefix = folder.toStdString() + '/';
    for (const auto& [path, entry] : snapshot)
        if (path.rfind(prefix, 0) == 0)
            inside[path.substr(prefix.size())] = entry;
    return inside;
}

} // namespace

// Takes each state through list, open, save and delete. Listing and opening must change nothing on
// disk. A save may rename the folder acted on, and neither save nor delete may touch a twin.
TEST_F(FoldersMadeElsewhereTest, EachRowIsItsOwnFolderThroughListOpenSaveAndDelete)
{
    struct Road {
        const char* state;
        std::vector<StoredFolder> folders; // the folder acted on first
        QString afterSave;                  // the name that folder has after a save
    };
    // A save names the folder after the number and name in the file, if that folder is free:
    // 0002_Suzuki_archived becomes 0002_Suzuki. The copy keeps its name because 0101_Alpha Solar
    // Ltd is taken by its twin. A folder that already has the Windows form of its name stays as
    // well.
    const Road roads[] = {
        {"renamed by hand", {{"0002_Suzuki_archived", "0002", "Suzuki"}}, "0002_Suzuki"},
        {"copied by hand",
         {{"0101_Alpha Solar Ltd (copy)", "0101", "Alpha Solar Ltd"}, {"0101_Alpha Solar Ltd", "0101", "Alpha Solar Ltd"}},
         "0101_Alpha Solar Ltd (copy)"},
        {"renamed by the Windows program, which moves the folder first and was cut off",
         {{"0003_Sato Solar", "0003", "Sato"}}, "0003_Sato"},
        {"renamed by this program, which writes the file first and was cut off",
         {{"0004_Ito", "0004", "Ito Solar"}}, "0004_Ito Solar"},
        {"made by the Windows program for a name ending in a period",
         {{"0001_Tanaka Co., Ltd", "0001", "Tanaka Co., Ltd."}}, "0001_Tanaka Co., Ltd"},
        {"made by the Windows program for a name ending in an ideographic space",
         {{QString::fromUtf8("0005_Tanaka\u3000"), "0005", QString::fromUtf8("Tanaka\u3000")}},
         QString::fromUtf8("0005_Tanaka\u3000")},
    };
    mainWindow();
    for (const Road& road : roads) {
        SCOPED_TRACE(road.state);
        QDir(users()).removeRecursively();
        QDir().mkpath(users());
        for (const StoredFolder& folder : road.folders)
            store(folder);
        const QString acted = road.folders.front().folder;
        const auto before = tree();

        asHandler([&] { page().UserListIni(true); });
        // Snapshots are compared, so a folder put right during listing would fail here.
        EXPECT_EQ(tree(), before) << "listed";
        // The copy and its original share number and name but must make two rows, not one.
        EXPECT_EQ(column(1).size(), int(road.folders.size()));

        openFolder(acted);
        EXPECT_EQ(tree(), before) << "opened";
        // The state keeps the real folder name, which later steps need to find the right one of
        // two twins.
        EXPECT_EQ(state().CurUserFolder, acted);
        EXPECT_EQ(page().TxtIn[10].Text(), acted);
        EXPECT_EQ(page().TxtIn[1].Text(), road.folders.front().name);

        page().TxtIn[3].setText("site saved");
        bool saved = false;
        asHandler([&] { saved = page().CmdBtn0_Click(false); });
        EXPECT_TRUE(saved);
        QStringList expected{road.afterSave};
        for (const StoredFolder& other : road.folders)
            if (other.folder != acted)
                expected << other.folder;
        // The names are in the order of the road, while folders() gives a sorted list.
        expected.sort();
        EXPECT_EQ(folders(users()), expected) << "saved";
        const customers::UserFileRead written = customers::readUserFile(users() + '/' + road.afterSave);
        EXPECT_EQ(written.user.Name, road.folders.front().name);
        EXPECT_EQ(written.user.SiteName, "site saved");
        // The memo holds the folder name given at storing, so it proves that the saved data came
        // from the folder acted on and not from its twin.
        EXPECT_EQ(written.user.Memo, acted);
        EXPECT_EQ(state().CurUserFolder, road.afterSave);
        EXPECT_EQ(page().TxtIn[3].Text(), "site saved");
        // The twin's contents must be the same as before the save, not just its name.
        for (const StoredFolder& other : road.folders)
            if (other.folder != acted)
                EXPECT_EQ(folderTree(other.folder), subtree(before, other.folder)) << "saved";

        // A new snapshot is needed because the save has changed the site name and perhaps the
        // folder name.
        const auto beforeDeleting = tree();
        // Both questions must show the full path, since number and name alone would not tell a
        // copy from its original. The path is the one after the save.
        const QString removed = QDir::toNativeSeparators(users() + '/' + road.afterSave);
        dialogs()
            .answer(Answer::Yes, text(texts::DeleteCustomerFirst) + '\n' + removed)
            .answer(Answer::Yes, text(texts::DeleteCustomerSecond) + '\n' + removed)
            .answer(Answer::Ok, text(texts::DataDeleted));
        click(MainButton::DeleteCustomer);
        // From here on the list holds only the folders that must survive: one for the copied
        // customer, none for the others.
        expected.removeOne(road.afterSave);
        EXPECT_EQ(folders(users()), expected) << "deleted";
        for (const QString& other : expected)
            EXPECT_EQ(folderTree(other), subtree(beforeDeleting, other)) << "deleted";
        EXPECT_EQ(column(1).size(), int(expected.size()));
    }
}

// Windows drops trailing periods and ASCII blanks, not an
// ideographic space; so each program opens the other's.
TEST_F(FoldersMadeElsewhereTest, NamesEndingInAPeriodOrBlankAreKeptInFoldersNamedTheWindowsWay)
{
    // The history is saved under one name and then under historyAgain, and both must lead to
    // historyFolder. "roof. " loses its blank and its period, "roof.." loses both periods, so each
    // gives 1_roof.
    struct Case {
        QString name, history, customerFolder, historyFolder, historyAgain;
    } cases[] = {
        {"Tanaka Co., Ltd.", "roof. ", "0001_Tanaka Co., Ltd", "1_roof", "roof.."},
        {QString::fromUtf8("Yamamoto\u3000"), QString::fromUtf8("roof\u3000"), QString::fromUtf8("0001_Yamamoto\u3000"),
         QString::fromUtf8("1_roof\u3000"), QString::fromUtf8("roof\u3000.")},
    };
    mainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QDir(users()).removeRecursively();
        QDir().mkpath(users());
        click(MainButton::NewCustomer);
        page().TxtIn[0].setText("0001");
        page().TxtIn[1].setText(c.name);
        page().TxtIn[11].setText(c.history);
        // Set once and used for both saves, so the second check relies on the handler's result
        // replacing the first.
        bool saved = false;
        asHandler([&] { saved = page().CmdBtn0_Click(false); });
        ASSERT_TRUE(saved) << asked().join('|').toStdString();
        const QString customer = users() + '/' + c.customerFolder;
        EXPECT_EQ(folders(users()), QStringList{c.customerFolder});
        EXPECT_TRUE(QFileInfo(customer + '/' + c.historyFolder).isDir());
        // Only the folder name is shortened. The file keeps the name as typed, and the page shows
        // it in full after the save.
        EXPECT_EQ(customers::readUserFile(customer).user.Name, c.name);
        // The first line of the file is the history name in code page 932, with its trailing
        // period or blank.
        EXPECT_TRUE(readFile(customer + '/' + c.historyFolder + "/MeasData.csv").startsWith(platform::files::encodeCp932(c.history + "\r\n")));
        EXPECT_EQ(page().TxtIn[1].Text(), c.name);
        EXPECT_EQ(page().TxtIn[11].Text(), c.history);

        // Names differing only at the end: folders stay.
        page().TxtIn[11].setText(c.historyAgain);
        asHandler([&] { saved = page().CmdBtn0_Click(false); });
        ASSERT_TRUE(saved);
        EXPECT_EQ(folders(users()), QStringList{c.customerFolder});
        // One history folder beside the documents folder means that the second save neither
        // renamed the first folder nor made another.
        EXPECT_EQ(folders(customer), (QStringList{c.historyFolder, text(texts::CustomerDocumentsFolder)}));
        // The new name has reached the file although the folder name did not change.
        EXPECT_TRUE(readFile(customer + '/' + c.historyFolder + "/MeasData.csv").startsWith(platform::files::encodeCp932(c.historyAgain + "\r\n")));
    }
}
