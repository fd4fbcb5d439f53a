// A page kept after No is never dropped unasked.
#include "customer_page_support.h"
#include "support/file_size_limit.h"

#include "text/core/text_numbers.h"

using platform::dialogs::Answer;
using platform::dialogs::Buttons;
using namespace shell;

namespace {

// Fixture for a customer whose third history page was typed, refused at the save question and left
// unsaved. leaveANewPageWaiting() builds that state on disk and on screen, roads() lists ways to
// leave it, and the tests take each road and compare the page label and the folders on disk with
// what the given answer should leave.
class WaitingHistoryPageTest : public CustomerPageTest {
protected:
    // take leaves the page; wentOn is asked afterwards and tells whether the leaving really
    // happened, so that a cancelled or failed road can be told from a finished one.
    struct Road {
        const char* name;
        std::function<void()> take;
        std::function<bool()> wentOn;
    };

    // The lambdas capture the fixture and read the screen when they are called, so the same list
    // serves for many passes as long as the fixture lives.
    std::vector<Road> roads()
    {
        // The page label works as proof for the first road because the waiting state shows page 2,
        // while customer 2, stored without histories, opens on page 1.
        return {
            {"another customer", [this] { open("2"); }, [this] { return page().LblPage.Caption() == "1"; }},
            {"new customer", [this] { click(MainButton::NewCustomer); },
             [this] { return state().UserGridRow == 0 && page().TxtIn[0].Text().isEmpty(); }},
            {"File > End",
             [this] {
                 // No to the end question keeps the program running for the next pass. Merely
                 // reaching that question counts as having gone on, since it comes after the save
                 // question.
                 dialogs().answer(Answer::No, text(texts::EndQuestion));
                 asHandler([&] { mainWindow().MnuEnd_Click(); });
             },
             [this] { return asked().contains(text(texts::EndQuestion)); }},
            {"the data view, which reads the customer again",
             [this] { asHandler([&] { mainWindow().SSTab.setTab(PageDataView); }); },
             [this] { return mainWindow().SSTab.Tab() == PageDataView; }},
        };
    }

    void step(int index) { asHandler([&] { page().CmdScl_Click(index); }); }

    // Page 2; a name on new page 3 kept after No.
    void leaveANewPageWaiting()
    {
        // Tests call this once per pass, so it first undoes the last one: dialogs cleared, a saved
        // 3_roof folder removed, and the customer tab back in front after the data view road.
        dialogs().clear();
        QDir(users()).removeRecursively();
        storeCustomer("1", "Alpha", {"h1", "h2"});
        storeCustomer("2", "Beta");
        asHandler([&] { mainWindow().SSTab.setTab(PageCustomers); });
        // The customer folders were just replaced on disk, so the list is set up again before
        // customer 1 is opened from it.
        asHandler([&] { page().UserListIni(true); });
        open("1");
        // Opening shows page 1 of two stored histories; the first step reaches h2 and the second
        // the new, empty page 3.
        step(customers::CustomerPage::NextPage);
        step(customers::CustomerPage::NextPage);
        // This text becomes the history's folder name, 3_roof, once the page is saved.
        page().TxtIn[11].setText("roof");
        // The flag is set by hand to mark the page as edited; the step back then raises the save
        // question, which the queued No answers.
        program().shell.EditFlags[PageCustomers] = true;
        dialogs().answer(Answer::No, text(texts::SaveQuestion));
        step(customers::CustomerPage::PreviousPage);
        // Drops the question asked while setting up, so that log()[0] in a test is the first
        // dialog of the road itself.
        dialogs().clear();
    }
    // Shown page over total. The total counts the waiting page, so "2/3" goes with only two
    // history folders on disk.
    QString pageLabel() { return page().LblPage.Caption() + '/' + page().LblTotalPage.Caption(); }
    QStringList historiesOfAlpha() { return folders(users() + "/1_Alpha"); }
};

} // namespace

TEST_F(WaitingHistoryPageTest, EveryRoadAwayAsksFirstAndCancelKeepsTheWaitingPageForTheNextSave)
{
    const QStringList before{"1_h1", "2_h2", "Documents"};
    const QStringList saved{"1_h1", "2_h2", "3_roof", "Documents"};
    for (const Road& road : roads())
        for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
            SCOPED_TRACE(std::string(road.name) + " answered " + std::to_string(int(answer)));
            leaveANewPageWaiting();
            ASSERT_EQ(pageLabel(), "2/3");
            // Queued before the road is taken, because the question comes up inside take().
            dialogs().answer(answer, text(texts::SaveQuestion));
            road.take();
            ASSERT_FALSE(dialogs().log().empty());
            EXPECT_EQ(dialogs().log()[0].text, text(texts::SaveQuestion));
            EXPECT_EQ(dialogs().log()[0].buttons, Buttons::YesNoCancel);
            EXPECT_FALSE(ended());
            EXPECT_TRUE(dialogs().unexpected().isEmpty());
            // Yes and No both let the road go on and differ only on disk: Yes adds 3_roof, No
            // leaves the two old histories.
            if (answer != Answer::Cancel) {
                EXPECT_TRUE(road.wentOn());
                EXPECT_EQ(historiesOfAlpha(), answer == Answer::Yes ? saved : before);
                continue;
            }
            EXPECT_FALSE(road.wentOn());
            // Cancel must end the matter with one dialog; for File > End this means that the end
            // question is never reached.
            EXPECT_EQ(dialogs().log().size(), 1u);
            EXPECT_EQ(mainWindow().SSTab.Tab(), PageCustomers);
            EXPECT_EQ(page().TxtIn[1].Text(), "Alpha");
            EXPECT_EQ(pageLabel(), "2/3");
            EXPECT_EQ(historiesOfAlpha(), before);
            // Still there for the next save.
            asHandler([&] { page().CmdBtn0_Click(false); });
            // The name typed on page 3 was kept in memory through the Cancel, though page 2 was on
            // screen when the save ran.
            EXPECT_EQ(historiesOfAlpha(), saved);
        }
}

// Nothing waits once the customer is read or saved.
TEST_F(WaitingHistoryPageTest, NothingWaitingAsksNothing)
{
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.name);
        leaveANewPageWaiting();
        // This save writes the waiting page, so the road that follows has nothing left to ask
        // about.
        asHandler([&] { page().CmdBtn0_Click(false); });
        dialogs().clear();
        road.take();
        EXPECT_TRUE(road.wentOn());
        EXPECT_FALSE(asked().contains(text(texts::SaveQuestion)));
        EXPECT_TRUE(dialogs().unexpected().isEmpty());
    }
}

// Neither asked about nor read over.
TEST_F(WaitingHistoryPageTest, TheCatalogueAndBackKeepsTheWaitingPage)
{
    leaveANewPageWaiting();
    asHandler([&] { mainWindow().SSTab.setTab(PageCatalogue); });
    asHandler([&] { mainWindow().SSTab.setTab(PageCustomers); });
    // Covers both tab changes, since nothing clears the dialogs between them.
    EXPECT_TRUE(asked().isEmpty());
    EXPECT_EQ(pageLabel(), "2/3");
    asHandler([&] { page().CmdBtn0_Click(false); });
    EXPECT_EQ(historiesOfAlpha(), (QStringList{"1_h1", "2_h2", "3_roof", "Documents"}));
}

// Yes on a full disk: nothing goes on or is half
// written; the next save, with room, writes the page.
TEST_F(WaitingHistoryPageTest, AFailedSaveStaysOnTheCustomerWithTheWaitingPage)
{
    const QStringList before{"1_h1", "2_h2", "Documents"};
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.name);
        leaveANewPageWaiting();
        // Two answers are needed: Yes starts the save, and Ok closes the error message that the
        // failing save shows.
        dialogs().answer(Answer::Yes, text(texts::SaveQuestion)).answer(Answer::Ok, "ERROR No:");
        {
            // The limit of 0 bytes lasts for this inner block only, so the save at the end of the
            // pass can write again.
            const FileSizeLimit fullDisk(0);
            road.take();
        }
        EXPECT_EQ(dialogs().texts().filter("ERROR No:61").size(), 1);
        EXPECT_FALSE(road.wentOn());
        EXPECT_FALSE(ended());
        EXPECT_TRUE(dialogs().unexpected().isEmpty());
        EXPECT_EQ(mainWindow().SSTab.Tab(), PageCustomers);
        EXPECT_EQ(pageLabel(), "2/3");
        // Not even an empty 3_roof folder may stay behind after the failed save.
        EXPECT_EQ(historiesOfAlpha(), before);
        asHandler([&] { page().CmdBtn0_Click(false); });
        EXPECT_EQ(historiesOfAlpha(), (QStringList{"1_h1", "2_h2", "3_roof", "Documents"}));
    }
}
