/*
 * Checks what happens around a change of page in the main window: which menu items show, which
 * pages may be entered, and what becomes of unsaved catalogue edits. It also covers the language
 * menu, which is filled from the files found in the language folder. The fixture prepares that
 * list, the chosen language and the data folder in the program state, and choosePage() then
 * switches tabs as a user would. The tab's click handler may refuse a page or move back by itself,
 * so tests read the resulting tab instead of assuming the one requested.
 */
#include "catalogue/ui/catalogue_page.h"
#include "customers/ui/customer_page.h"
#include "history/ui/data_view_page.h"
#include "shell/ui/main_window.h"
#include "support/program_fixture.h"
#include "text/core/text_numbers.h"
#include "text/language_files.h"

#include <QDir>
#include <QWidget>

using platform::dialogs::Answer;
using platform::dialogs::Icon;
using namespace shell;

namespace {

// Sets by hand the state that the window needs, without running the program's start. The language
// list has to be built before the window loads, since its menu is made from it.
class MainWindowPagesTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        QDir().mkpath(dataRoot());
        program().lang.LangDir = programFolder() + "/LANGUAGE/";
        text::buildLanguageList(program().lang);
        ASSERT_TRUE(program().settings.RegStrSet(services::SystemKeyPath, "Language", "1"));
        program().shell.SaveFolder = dataRoot();
    }
    FrmMain& mainWindow() { return program().windows.FrmMain.get(); }
    void choosePage(int page)
    {
        // Runs the tab's click handling, including dialogs, so answers have to be prepared before
        // the call.
        asHandler([&] { mainWindow().SSTab.setTab(page); });
    }
};

} // namespace

TEST_F(MainWindowPagesTest, CaptionsOfTheFramePagesAndMenus)
{
    FrmMain& main = mainWindow();
    EXPECT_EQ(main.Caption(), program().langText(texts::ProductDescription) + "    [Version.1.0.0]");
    // Pairs of page index and text number; comparing through langText() keeps the test free of the
    // wording itself.
    for (const auto& [page, text] : {std::pair{0, 10}, std::pair{1, 70}, std::pair{2, 130}, std::pair{3, 180}})
        EXPECT_EQ(main.SSTab.TabCaption(page), program().langText(text));
    EXPECT_EQ(main.MnuSystem.Caption(), program().langText(4));
    EXPECT_EQ(main.MnuLanguage.Caption(), program().langText(texts::MenuLanguage));
    EXPECT_FALSE(main.MnuCopyPaste[services::CopyPasteItem::Paste].Enabled());
    EXPECT_EQ(main.SSTab.Tab(), PageCustomers);
    // The busy flag must be down again once the captions are set.
    EXPECT_FALSE(program().lang.LanguageSetupBusy);
    EXPECT_TRUE(main.customerPage().MfgUserList.WheelHooked());
}

// The grid that receives the mouse wheel changes with the page: 4 on the catalogue, 1 on the
// customers. Coming back is tested too, so that neither the menu items nor the grid number stay
// behind.
TEST_F(MainWindowPagesTest, ImportItemsOnlyOnTheCataloguePage)
{
    FrmMain& main = mainWindow();
    EXPECT_FALSE(main.MnuInport.Visible());
    choosePage(PageCatalogue);
    EXPECT_TRUE(main.MnuInport.Visible());
    EXPECT_TRUE(main.MnuInportBar.Visible());
    EXPECT_EQ(program().shell.WheelHookGrid, 4);
    choosePage(PageCustomers);
    EXPECT_FALSE(main.MnuInport.Visible());
    EXPECT_EQ(program().shell.WheelHookGrid, 1);
}

// Two conditions are checked in order, each with its own message: first an open customer, then a
// name for the history. Either refusal leaves the customer page in front.
TEST_F(MainWindowPagesTest, MeasurementPagesNeedAnOpenCustomerWithANamedHistory)
{
    FrmMain& main = mainWindow();
    for (int page : {PageDataView, PageReceived}) {
        dialogs().answer(Answer::Ok);
        choosePage(page);
        EXPECT_EQ(main.SSTab.Tab(), PageCustomers);
        EXPECT_EQ(dialogs().log().back().text, program().langText(texts::NoCustomerOpen));
        EXPECT_EQ(dialogs().log().back().icon, Icon::Information);
    }
    // A selected row counts as an open customer. Its history still has no name, so the second
    // message appears now.
    program().customers.UserGridRow = 1;
    dialogs().answer(Answer::Ok);
    choosePage(PageDataView);
    EXPECT_EQ(main.SSTab.Tab(), PageCustomers);
    EXPECT_EQ(dialogs().log().back().text, program().langText(texts::NoHistoryName));
}

// The question has to appear over the page it concerns, so the tab goes back to the catalogue for
// it and then on to the page that was asked for.
TEST_F(MainWindowPagesTest, LeavingTheCatalogueWithEditsAsksOnItsPageWhenAModelIsChosen)
{
    FrmMain& main = mainWindow();
    choosePage(PageCatalogue);
    program().shell.EditFlags[PageCatalogue] = true;
    program().catalogue.ModuleModelCur = 0;
    std::vector<int> pages;
    // Wraps the handler to record each page as it is shown. The init-capture copies the old
    // handler before the assignment replaces it, so the wrapper still calls the real one and not
    // itself.
    main.SSTab.Click = [&, inner = main.SSTab.Click](int previous) {
        pages.push_back(main.SSTab.Tab());
        inner(previous);
    };
    dialogs().answer(Answer::No, program().langText(texts::SaveQuestion));
    choosePage(PageCustomers);
    // The catalogue again for the question, then customers.
    EXPECT_EQ(pages, (std::vector<int>{PageCustomers, PageCatalogue, PageCustomers}));
    EXPECT_EQ(main.SSTab.Tab(), PageCustomers);
    EXPECT_FALSE(program().shell.EditFlags[PageCatalogue]);
    // The tab changes three times but asks only once.
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(main.cataloguePage().SSTab2.Tab(), 0);
}

// Unlike the case above no model is chosen, so the edits belong to nothing that could be saved,
// and no answer is prepared.
TEST_F(MainWindowPagesTest, CatalogueEditsWithoutAModelAreDroppedSilently)
{
    choosePage(PageCatalogue);
    program().shell.EditFlags[PageCatalogue] = true;
    choosePage(PageCustomers);
    EXPECT_TRUE(dialogs().log().empty());
    EXPECT_FALSE(program().shell.EditFlags[PageCatalogue]);
}

// The reset does not depend on the data view being left: here the change goes from the customers
// to the catalogue.
TEST_F(MainWindowPagesTest, EveryPageChangeReturnsTheDataViewToItsFirstView)
{
    FrmMain& main = mainWindow();
    main.dataViewPage().SSTab3.setTab(2);
    choosePage(PageCatalogue);
    EXPECT_EQ(main.dataViewPage().SSTab3.Tab(), 0);
}

// The file added here joins the two that the fixture provides. Menu entry 0 is a hidden
// placeholder, so entry i shows list item i - 1.
TEST_F(MainWindowPagesTest, LanguageMenuListsTheFilesAndChecksTheLoadedOne)
{
    writeFile(programFolder() + "/LANGUAGE/Deutsch.txt", "Deutsch\r\n049\r\n");
    text::buildLanguageList(program().lang);
    FrmMain& main = mainWindow();
    const auto& list = program().lang.LangList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(main.MnuChangeLanguage[services::LanguageItem::Placeholder].Visible());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(main.MnuChangeLanguage[i].Caption(), list[i - 1].name);
        // The stored language is "1", so only the file with exactly that number line is checked.
        EXPECT_EQ(main.MnuChangeLanguage[i].Checked(), list[i - 1].numberLine == "1");
    }
}

// The number line is kept as text: "049" must not become "49", since the loaded language is found
// by comparing it with the file's line.
TEST_F(MainWindowPagesTest, ChoosingALanguageStoresItsNumberLineAsItStandsAndEnds)
{
    writeFile(programFolder() + "/LANGUAGE/Deutsch.txt", "Deutsch\r\n049\r\n");
    // The list built by the fixture does not know the new file, so it is built again before the
    // window loads its menu.
    text::buildLanguageList(program().lang);
    FrmMain& main = mainWindow();
    program().shell.EditFlags[PageCustomers] = true;
    // Answers are used in this order: the open edits are asked about first, then the change is
    // announced and the program ends.
    dialogs()
        .answer(Answer::No, program().langText(texts::SaveQuestion))
        .answer(Answer::Ok, program().langText(texts::LanguageChanged));
    const int deutsch = 1; // the listing order: Deutsch, English, Japanese
    asHandler([&] { main.MnuChangeLanguage_Click(deutsch); });
    EXPECT_EQ(program().settings.RegStrGet(services::SystemKeyPath, "Language"), "049");
    EXPECT_TRUE(ended());
}
