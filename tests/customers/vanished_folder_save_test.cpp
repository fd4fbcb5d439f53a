// A save never makes the data folder, nor the folder of a customer that exists: when either went
// away after the customer was opened (a drive unplugged, a share unmounted), the save stops with
// error 76 naming the folder, keeps the edits marked and writes nothing. A new customer in a data
// folder that is there still gets its folder.
#include "customer_page_support.h"

#include <QFileInfo>
#include <functional>

using platform::dialogs::Answer;

namespace {

class VanishedFolderSaveTest : public CustomerPageTest {
protected:
    void listAgain() { asHandler([&] { page().UserListIni(true); }); }
    void typeNewCustomer()
    {
        click(3);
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
        click(0);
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
        click(0);
        EXPECT_TRUE(asked().isEmpty()) << asked().join('|').toStdString();
        EXPECT_TRUE(saveOkShown());
        EXPECT_FALSE(program().shell.EditFlags[shell::PageCustomers]);
        EXPECT_TRUE(QFileInfo::exists(users() + "/7_Gamma/UserData.csv"));
        EXPECT_EQ(column(1), QStringList{"Gamma"});
        QDir(users()).removeRecursively();
        program().shell.MessText.clear();
    }
}
