// Every road off the page asks about unsaved edits.
#include "customer_page_support.h"

#include "catalogue/ui/array_window.h"
#include "text/core/text_numbers.h"

using platform::dialogs::Answer;
using platform::ui::CloseReason;
using namespace shell;

namespace {

class UnsavedEditsTest : public CustomerPageTest {
protected:
    struct Road {
        const char* name;
        std::function<void()> take;
        std::vector<std::pair<Answer, int>> answersAfterTheSave; // the road's own questions
    };

    // With the answers that let each go on.
    std::vector<Road> roads()
    {
        const auto choosePage = [this](int page) { asHandler([&] { mainWindow().SSTab.setTab(page); }); };
        return {
            {"page switch to the data view", [=] { choosePage(PageDataView); }, {}},
            {"page switch to received data", [=] { choosePage(PageReceived); }, {}},
            {"page switch to the catalogue", [=] { choosePage(PageCatalogue); }, {}},
            {"End menu", [this] { asHandler([&] { mainWindow().MnuEnd_Click(); }); }, {{Answer::No, 516}}},
            {"close box",
             [this] { asHandler([&] { mainWindow().requestClose(CloseReason::CloseBox); }); },
             {{Answer::No, 516}}},
            {"history delete", [this] { asHandler([&] { page().CmdDelete_Click(); }); },
             {{Answer::Yes, 553}, {Answer::Yes, 554}, {Answer::Ok, 677}}},
            {"array window", [this] { click(MainButton::ArrayWindow); }, {}},
            {"new customer", [this] { click(MainButton::NewCustomer); }, {}},
            {"another customer", [this] { open("2"); }, {}},
            {"next history page",
             [this] { asHandler([&] { page().CmdScl_Click(customers::CustomerPage::NextPage); }); },
             {}},
        };
    }

    // The edit marked as the key handling marks it.
    void typeOnCustomerOne(int box, const QString& typed)
    {
        QDir(users()).removeRecursively();
        program().shell.EditFlags[PageCustomers] = false; // what the road before kept is gone
        storeCustomer("1", "Alpha", {"roof", "wall"});
        storeCustomer("2", "Beta");
        asHandler([&] { mainWindow().SSTab.setTab(PageCustomers); });
        asHandler([&] { page().UserListIni(true); });
        open("1");
        program().windows.FrmArraySet->Hide();
        page().TxtIn[box].setText(typed);
        program().shell.EditFlags[PageCustomers] = true;
        dialogs().clear();
    }
};

} // namespace

TEST_F(UnsavedEditsTest, YesOnEveryRoadSavesWhatIsOnTheScreen)
{
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.name);
        typeOnCustomerOne(6, "555-0100");
        dialogs().answer(Answer::Yes, text(texts::SaveQuestion));
        for (const auto& [answer, question] : road.answersAfterTheSave)
            dialogs().answer(answer, text(question));
        road.take();
        EXPECT_TRUE(readFile(users() + "/1_Alpha/UserData.csv").contains("555-0100"));
        EXPECT_EQ(asked().value(0), text(texts::SaveQuestion));
        EXPECT_FALSE(ended());
    }
}

TEST_F(UnsavedEditsTest, ARefusedSaveKeepsTheEditsMarkedAndStopsTheRoad)
{
    const QString unwritable = QString::fromUtf8("caf\u00E9");
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.name);
        typeOnCustomerOne(10, unwritable);
        const QByteArray stored = readFile(users() + "/1_Alpha/UserData.csv");
        dialogs().answer(Answer::Yes, text(texts::SaveQuestion)).answer(Answer::Ok, text(texts::UnwritableText));
        road.take();
        // Nothing goes on after the refusal.
        ASSERT_EQ(asked().size(), 2);
        EXPECT_TRUE(asked()[1].startsWith(text(texts::UnwritableText)));
        EXPECT_EQ(mainWindow().SSTab.Tab(), PageCustomers);
        EXPECT_TRUE(program().shell.EditFlags[PageCustomers]);
        EXPECT_EQ(page().TxtIn[10].Text(), unwritable);
        EXPECT_EQ(page().TxtIn[1].Text(), "Alpha");
        EXPECT_EQ(state().UserGridRow, rowOf("1"));
        EXPECT_EQ(page().LblPage.Caption(), "1");
        EXPECT_FALSE(program().windows.FrmArraySet->Visible());
        EXPECT_EQ(folders(users() + "/1_Alpha"), (QStringList{"1_roof", "2_wall", "Documents"}));
        EXPECT_EQ(readFile(users() + "/1_Alpha/UserData.csv"), stored);
        EXPECT_FALSE(ended());
    }
}

TEST_F(UnsavedEditsTest, TheArrayWindowStaysOpenWhenTheCustomerSaveIsRefused)
{
    typeOnCustomerOne(10, QString::fromUtf8("caf\u00E9"));
    program().shell.EditFlags[PageCustomers] = false;
    click(MainButton::ArrayWindow);
    catalogue::FrmArraySet& window = program().windows.FrmArraySet.get();
    ASSERT_TRUE(window.Visible());
    window.TxtExData.setText("other equipment");
    window.ArraySetEdited = true;
    dialogs().answer(Answer::Ok, text(texts::UnwritableText));
    asHandler([&] { window.CmdBtn_Click(catalogue::FrmArraySet::Save); });
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(window.ArraySetEdited);
    EXPECT_EQ(window.TxtExData.Text(), "other equipment");
    EXPECT_FALSE(readFile(users() + "/1_Alpha/MakerData.csv").contains("other equipment"));
}

TEST_F(UnsavedEditsTest, AChangedHistoryNameIsAskedAboutWhenTheBoxIsLeftAndBeforeTheEnd)
{
    typeOnCustomerOne(11, "roof2");
    program().shell.EditFlags[PageCustomers] = false;
    state().WorkNameEdited = true;
    dialogs().answer(Answer::No, text(texts::RenameHistory));
    asHandler([&] { page().historyNameLeft(); });
    EXPECT_EQ(asked(), QStringList{text(texts::RenameHistory)});
    EXPECT_EQ(page().TxtIn[11].Text(), "roof");

    // The menu takes no focus: the name stays put.
    dialogs().clear();
    page().TxtIn[11].setText("roof2");
    dialogs().answer(Answer::Yes, text(texts::RenameHistory)).answer(Answer::No, text(texts::EndQuestion));
    asHandler([&] { mainWindow().MnuEnd_Click(); });
    EXPECT_EQ(asked(), (QStringList{text(texts::RenameHistory), text(texts::EndQuestion)}));
    EXPECT_EQ(folders(users() + "/1_Alpha"), (QStringList{"1_roof2", "2_wall", "Documents"}));
}
