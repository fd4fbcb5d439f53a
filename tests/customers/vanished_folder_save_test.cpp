// A save never makes the data folder or an existing
// customer's (a drive unplugged): error 76. A gone
// history folder is never made again empty.
#include "customer_page_support.h"

#include "support/folder_snapshot.h"

#include <QFileInfo>
#include <functional>

using platform::dialogs::Answer;

namespace {

class VanishedFolderSaveTest : public CustomerPageTest {
protected:
    void listAgain() { asHandler([&] { page().UserListIni(true); }); }
    void typeNewCustomer()
    {
        click(MainButton::NewCustomer);
        page().TxtIn[0].setText("7");
        page().TxtIn[1].setText("Gamma");
        page().TxtIn[11].setText("roof");
        program().shell.EditFlags[shell::PageCustomers] = true;
    }
};

} // namespace

TEST_F(VanishedFolderSaveTest, ASaveWhoseFolderWentAwayMakesNothingAndKeepsTheEdits)
{
    struct Case {
        const char* road;
        bool newCustomer;
        QString newName;   // typed into the name box
        QString gone;      // removed after the customer was opened
        QString named;     // what the error names
    };
    const Case cases[] = {
        {"the data folder, an open customer", false, "Alpha", dataRoot(), dataRoot()},
        {"the customer's folder", false, "Alpha", users() + "/1_Alpha", users() + "/1_Alpha"},
        {"the customer's folder, the customer renamed", false, "Gamma", users() + "/1_Alpha", users() + "/1_Alpha"},
        {"the data folder, a new customer", true, "Gamma", dataRoot(), dataRoot()},
    };
    mainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        QDir().mkpath(users());
        storeCustomer("1", "Alpha", {"roof"});
        listAgain();
        if (c.newCustomer) {
            typeNewCustomer();
        } else {
            open("1");
            page().TxtIn[1].setText(c.newName);
            page().TxtIn[12].setText("typed after the drive went");
            program().shell.EditFlags[shell::PageCustomers] = true;
        }
        QDir(c.gone).removeRecursively();
        dialogs().clear();
        dialogs().answer(Answer::Ok, "ERROR No:76");
        click(MainButton::SaveCustomer);
        ASSERT_EQ(asked().size(), 1);
        EXPECT_TRUE(asked()[0].contains(c.named)) << asked()[0].toStdString();
        EXPECT_TRUE(program().shell.EditFlags[shell::PageCustomers]);
        EXPECT_FALSE(saveOkShown());
        EXPECT_FALSE(QFileInfo::exists(c.gone));
        EXPECT_FALSE(QFileInfo::exists(users() + "/1_" + c.newName));
        EXPECT_FALSE(QFileInfo::exists(users() + "/7_Gamma"));
        EXPECT_EQ(page().TxtIn[1].Text(), c.newName); // the edits stay on the page
        QDir(dataRoot()).removeRecursively();
        program().shell.EditFlags[shell::PageCustomers] = false;
    }
}

TEST_F(VanishedFolderSaveTest, ANewCustomerInADataFolderThatIsThereGetsItsFolder)
{
    mainWindow();
    for (const bool customersFolderThere : {true, false}) {
        SCOPED_TRACE(customersFolderThere);
        if (!customersFolderThere)
            QDir(users()).removeRecursively();
        typeNewCustomer();
        dialogs().clear();
        click(MainButton::SaveCustomer);
        EXPECT_TRUE(asked().isEmpty()) << asked().join('|').toStdString();
        EXPECT_TRUE(saveOkShown());
        EXPECT_FALSE(program().shell.EditFlags[shell::PageCustomers]);
        EXPECT_TRUE(QFileInfo::exists(users() + "/7_Gamma/UserData.csv"));
        EXPECT_EQ(column(1), QStringList{"Gamma"});
        QDir(users()).removeRecursively();
        program().shell.MessText.clear();
    }
}

TEST_F(VanishedFolderSaveTest, AHistoryWhoseFolderWentAwayIsNeverMadeAgain)
{
    struct Road {
        const char* road;
        QString gone;     // a history folder removed after the customer was opened, "" for none
        bool newHistory;  // "garage" typed on the new page 3
        QString newName;  // typed into the name box
    };
    const Road roads[] = {
        {"the history on show", "1_roof", false, "Alpha"},
        {"a history on another page", "2_wall", false, "Alpha"},
        {"gone, and a new history typed", "2_wall", true, "Alpha"},
        {"gone, and the customer renamed", "1_roof", false, "Gamma"},
        {"nothing gone, a new history typed", "", true, "Alpha"},
    };
    mainWindow();
    const QString alpha = users() + "/1_Alpha";
    for (const Road& road : roads) {
        SCOPED_TRACE(road.road);
        QDir().mkpath(users());
        storeCustomer("1", "Alpha", {"roof", "wall"});
        listAgain();
        open("1");
        page().TxtIn[1].setText(road.newName);
        page().TxtIn[12].setText("typed before the save");
        if (road.newHistory) {
            asHandler([&] { page().CmdScl_Click(customers::CustomerPage::NextPage); });
            asHandler([&] { page().CmdScl_Click(customers::CustomerPage::NextPage); });
            page().TxtIn[11].setText("garage");
        }
        program().shell.EditFlags[shell::PageCustomers] = true;
        if (!road.gone.isEmpty())
            QDir(alpha + "/" + road.gone).removeRecursively();
        const auto before = folderSnapshot(users());
        dialogs().clear();
        if (road.gone.isEmpty()) {
            click(MainButton::SaveCustomer);
            EXPECT_TRUE(asked().isEmpty()) << asked().join('|').toStdString();
            EXPECT_TRUE(saveOkShown());
            EXPECT_TRUE(QFileInfo::exists(alpha + "/3_garage/MeasData.csv"));
        } else {
            dialogs().answer(Answer::Ok, "ERROR No:76");
            click(MainButton::SaveCustomer);
            ASSERT_EQ(asked().size(), 1);
            EXPECT_TRUE(asked()[0].startsWith("ERROR No:76 Path not found: " + alpha + "/" + road.gone + "\n"))
                << asked()[0].toStdString();
            EXPECT_FALSE(saveOkShown());
            EXPECT_TRUE(program().shell.EditFlags[shell::PageCustomers]);
            EXPECT_EQ(folderSnapshot(users()), before);
            EXPECT_EQ(page().TxtIn[1].Text(), road.newName); // the edits stay on the page
            EXPECT_EQ(page().TxtIn[11].Text(), road.newHistory ? "garage" : "roof");
        }
        QDir(users()).removeRecursively();
        program().shell.EditFlags[shell::PageCustomers] = false;
        program().shell.MessText.clear();
    }
}
