// Reads by other pages must not raise the question.
#include "customer_page_support.h"

#include "history/ui/data_view_page.h"
#include "text/core/text_numbers.h"

using platform::dialogs::Answer;
using namespace shell;

namespace {

// Sends the user away from the customer page and back, so that a history-name question raised
// merely by leaving or by another page's reads would show up.
class HistoryNameQuestionTest : public CustomerPageTest {
protected:
    void chooseOnTheDataView(const QString& number)
    {
        const auto& list = state().UserList;
        const auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.ManageNo == number; });
        // The position in UserList serves as the combo box index. The number must be a stored
        // customer: for an unknown one find_if gives end() and the index would be the list's size.
        asHandler([&] { mainWindow().dataViewPage().CmbCodeName[0].setListIndex(int(entry - list.begin())); });
    }
};

} // namespace

TEST_F(HistoryNameQuestionTest, OnlyAChangedNameIsAskedAbout)
{
    struct Case {
        const char* name;
        QString typed; // into the history-name box of customer 1's first page; empty: nothing
        bool asked;
    };
    const Case cases[] = {{"the box only clicked into", {}, false}, {"the name changed", "roof2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs().clear();
        // Both cases need customer 1 with the history "roof", so each starts from newly stored
        // folders.
        QDir(users()).removeRecursively();
        storeCustomer("1", "Alpha", {"roof"});
        storeCustomer("2", "Beta", {"barn"});
        asHandler([&] { mainWindow().SSTab.setTab(PageCustomers); });
        asHandler([&] { page().UserListIni(true); });
        open("1");
        // Runs in both cases. In the first nothing is typed afterwards, so entering the box must
        // not count as a change.
        page().historyNameEntered();
        if (!c.typed.isEmpty())
            page().TxtIn[11].setText(c.typed);
        // Queued before the page switch, because the question comes up during the trip.
        if (c.asked)
            dialogs().answer(Answer::No, text(texts::RenameHistory));
        // To the data view, another customer, and back.
        asHandler([&] { mainWindow().SSTab.setTab(PageDataView); });
        chooseOnTheDataView("2");
        asHandler([&] { mainWindow().SSTab.setTab(PageCustomers); });
        EXPECT_EQ(asked().contains(text(texts::RenameHistory)), c.asked);
        EXPECT_TRUE(dialogs().unexpected().isEmpty());
        EXPECT_EQ(page().TxtIn[0].Text(), "1");
        // The answer No drops "roof2": box and folder both still say "roof".
        EXPECT_EQ(page().TxtIn[11].Text(), "roof");
        EXPECT_EQ(folders(users() + "/1_Alpha"), (QStringList{"1_roof", "Documents"}));
        EXPECT_EQ(folders(users() + "/2_Beta"), (QStringList{"1_barn", "Documents"}));
    }
}
