// Declined edits must not wait unmarked, to be
// dropped silently by a later click.
// An input method delivers no keys.
#include "customer_page_support.h"

#include "catalogue/ui/array_window.h"
#include "support/input_method.h"
#include "text/core/text_numbers.h"

#include <QTest>

using platform::dialogs::Answer;
using platform::ui::CloseReason;

namespace {

// Module Pm 180; the power conditioner's entries empty.
const QByteArray ModuleFile =
    "VER.8\r\n0\r\n180\r\n" + QByteArray("\r\n").repeated(17) + "-0.4\r\n" + QByteArray("\r\n").repeated(5) + "memo\r\n";
const QByteArray PowConFile = QByteArray("\r\n").repeated(25);
constexpr int PmBox = 17; // the module sheet's Pm entry

// The two ways text can reach a box. Code that notices edits by key presses alone would miss the
// second.
enum class Typing { Keys, InputMethod };

// The parameter is an index into places() and a way of typing, so each place is tried with both.
class DeclinedEditsTest : public CustomerPageTest, public testing::WithParamInterface<std::tuple<int, Typing>> {
protected:
    // Holds functions, not boxes and bytes, because windows and files are ready only while a test
    // runs. They are used in the order open, ask, drop, with file read at the start and at the
    // end.
    struct Place {
        const char* name;
        std::function<platform::ui::TextBox&()> open; // shows the box with its stored text
        const char* stored;
        std::function<void()> ask;  // the command that asks the save question
        std::function<void()> drop; // the click that used to drop the typed text
        std::function<QByteArray()> file; // where a save would have put it
    };

    // Stores one customer with a known text for each place, a second one to click on, and a
    // catalogue with one module and one power conditioner.
    void SetUp() override
    {
        CustomerPageTest::SetUp();
        customers::CustomerState one;
        one.CurUser.ManageNo = "1";
        one.CurUser.Name = "Alpha";
        one.CurUser.Kana = "alpha kana";
        one.CurArray.ExDataText = "arrester";
        // Two histories, so that the next-page step lands on a stored page and not on the new one.
        one.WorkHistoryList[0].Title = "roof";
        one.WorkHistoryList[1].Title = "wall";
        // A false result from UserDataSave means that the save went through.
        ASSERT_FALSE(customers::UserDataSave(one, place(), {}, "1_Alpha"));
        storeCustomer("2", "Beta");
        writeFile(dataRoot() + "/MODULE_DATA/Sun Works/L-1.dat", ModuleFile);
        writeFile(dataRoot() + "/POWER_CONDITIONER_DATA/Grid Co/P-1.dat", PowConFile);
        // The catalogue files are read before their lists are built, and the customer list is
        // built last, ready for open() below.
        asHandler([&] {
            catalogue().ModuleDataRead();
            catalogue().PowConDataRead();
            catalogue().MakerListIni();
            catalogue().PowConListIni();
            mainWindow().SSTab.setTab(shell::PageCustomers);
            page().UserListIni(true);
        });
        open("1");
        // Drops whatever the setup put in the log, so a test sees only its own questions.
        dialogs().clear();
    }

    catalogue::CataloguePage& catalogue() { return mainWindow().cataloguePage(); }
    catalogue::FrmArraySet& arrayWindow() { return program().windows.FrmArraySet.get(); }
    void clickGrid(platform::grid::ListGrid& grid, int row)
    {
        // Click() takes no row, so the row has to be made current first.
        asHandler([&] {
            grid.setRow(row);
            grid.Click();
        });
    }
    void showModule()
    {
        asHandler([&] {
            mainWindow().SSTab.setTab(shell::PageCatalogue);
            catalogue().SSTab2.setTab(0);
        });
        // The maker is chosen before the serial number, which belongs to it: here Sun Works, then
        // L-1.
        clickGrid(catalogue().MfgMakerList[0], 1);
        clickGrid(catalogue().MfgSerialNoList[0], 1);
    }
    QByteArray customerFile(const char* name) { return readFile(users() + "/1_Alpha/" + name); }

    // The order is fixed: the suite's values 0, 1, 2 and the names in caseName count on it.
    std::vector<Place> places()
    {
        return {
            {"customer page, next history page",
             [this]() -> platform::ui::TextBox& { return page().TxtIn[2]; }, "alpha kana",
             [this] { asHandler([&] { page().CmdScl_Click(customers::CustomerPage::NextPage); }); },
             [this] { open("2"); }, [this] { return customerFile("UserData.csv"); }},
            {"catalogue, change of sheet",
             [this]() -> platform::ui::TextBox& {
                 showModule();
                 return catalogue().TxtIn[PmBox];
             },
             "180", [this] { asHandler([&] { catalogue().SSTab2.setTab(1); }); },
             [this] {
                 // The question was asked on the way to sheet 1, so this goes back to sheet 0 and
                 // clicks the maker row, which loads other contents over the box.
                 asHandler([&] { catalogue().SSTab2.setTab(0); });
                 clickGrid(catalogue().MfgMakerList[0], 1);
             },
             [this] { return readFile(dataRoot() + "/MODULE_DATA/Sun Works/L-1.dat"); }},
            {"array window, close box",
             [this]() -> platform::ui::TextBox& {
                 click(MainButton::ArrayWindow);
                 return arrayWindow().TxtExData;
             },
             "arrester",
             [this] { asHandler([&] { arrayWindow().requestClose(CloseReason::CloseBox); }); },
             [this] { open("2"); }, [this] { return customerFile("MakerData.csv"); }},
        };
    }
};

} // namespace

TEST_P(DeclinedEditsTest, AfterNoTheBoxShowsWhatIsStored)
{
    const auto& [index, typing] = GetParam();
    const Place place = places()[std::size_t(index)];
    platform::ui::TextBox& box = place.open();
    ASSERT_EQ(box.Text(), place.stored);
    const QByteArray before = place.file();
    // The box needs the focus before typing, as it would have when a user types into it.
    box.SetFocus();
    if (typing == Typing::Keys)
        QTest::keyClicks(box.widget(), "250");
    else
        commitTyped(box.widget(), "250");
    // Shows that the typing arrived. Without this the later comparison with the stored text would
    // pass even if nothing had been typed.
    ASSERT_NE(box.Text(), place.stored);
    dialogs().clear();
    dialogs().answer(Answer::No, text(texts::SaveQuestion));
    place.ask();
    EXPECT_EQ(asked(), QStringList{text(texts::SaveQuestion)});
    // The refused text must be gone from the box at once. Left standing, it would look like an
    // edit that is still to be saved.
    EXPECT_EQ(box.Text(), place.stored);

    // The click asks nothing, and nothing was stored.
    place.drop();
    // The list still holds the one question from before, so the click did not ask again.
    EXPECT_EQ(asked(), QStringList{text(texts::SaveQuestion)});
    EXPECT_EQ(place.file(), before);
}

// Builds names such as HistoryPage_Keys. GoogleTest takes only letters, digits and underscores
// here, and each name must be unique.
std::string caseName(const testing::TestParamInfo<std::tuple<int, Typing>>& info)
{
    const char* places[] = {"HistoryPage", "CatalogueSheet", "ArrayWindowCloseBox"};
    const bool keys = std::get<1>(info.param) == Typing::Keys;
    return std::string(places[std::get<0>(info.param)]) + (keys ? "_Keys" : "_InputMethod");
}

// Three places with two ways of typing make six tests.
INSTANTIATE_TEST_SUITE_P(Places, DeclinedEditsTest,
                         testing::Combine(testing::Values(0, 1, 2), testing::Values(Typing::Keys, Typing::InputMethod)),
                         caseName);
