/*
 * Drives the customer page through its text boxes and click handlers, then checks what the page
 * shows, what the shared state holds and which folders and files are on disk. A test first stores
 * customers, lists or opens them, and runs the handler under test inside asHandler. Message boxes
 * take their answers from a queue, so an answer must be queued before the step that raises the
 * box; asked() then gives back the texts that were put. Shell settings, edit flags and the
 * customer state are shared by the page, the dialogs and the tests, which is why loops reset them
 * or the disk between cases.
 */
#include "customer_page_support.h"

#include "customers/core/customer_formats.h"
#include "customers/core/customer_io.h"
#include "customers/ui/customer_sort_dialog.h"
#include "platform/ui/colour.h"
#include "services/settings_store.h"
#include "support/read_only_folders.h"
#include "text/core/text_numbers.h"

#include <QFile>

using customers::CustomerPage;
using platform::dialogs::Answer;

// The list

TEST_F(CustomerPageTest, ListSortsByTheStoredColumnAndDirectionAsText)
{
    // The numbers are chosen so that text order differs from numeric order: as text "100" comes
    // before "9". The names give a different order again, so a sort by the wrong column is
    // noticed.
    storeCustomer("9", "b");
    storeCustomer("10", "A");
    storeCustomer("100", "c");
    struct Case {
        int column, direction;
        QStringList numbers;
    };
    // Direction 0 is ascending and 1 descending. For column 1 ascending the names run A, b, c,
    // which gives the numbers 10, 9, 100.
    for (const Case& c : {Case{0, 0, {"10", "100", "9"}}, Case{0, 1, {"9", "100", "10"}},
                          Case{1, 0, {"10", "9", "100"}}, Case{1, 1, {"100", "9", "10"}}}) {
        program().shell.SortCol = c.column;
        program().shell.SortContition = c.direction;
        asHandler([&] { page().UserListIni(true); });
        EXPECT_EQ(column(0), c.numbers) << c.column << " " << c.direction;
    }
}

TEST_F(CustomerPageTest, FoldersWithoutBothCustomerFilesAreNotListed)
{
    storeCustomer("1", "Kept");
    // This folder has a UserData.csv but no MakerData.csv, and plain.txt is a file where a folder
    // is expected. Neither may become a row.
    writeFile(users() + "/2_NoMaker/UserData.csv", "2\r\nNoMaker\r\n");
    writeFile(users() + "/plain.txt", "x");
    asHandler([&] { page().UserListIni(true); });
    EXPECT_EQ(column(1), QStringList{"Kept"});
}

TEST_F(CustomerPageTest, SortSettingsAreStoredOnlyWhenTheSortRuns)
{
    // The names differ in case as well as in letter, so that the order at the end also shows how
    // case is treated.
    storeCustomer("1", "a");
    storeCustomer("2", "B");
    auto& dialog = program().windows.FrmCustomerSort.get();
    EXPECT_TRUE(dialog.Op1[0].Value());
    EXPECT_TRUE(dialog.Op2[0].Value());
    asHandler([&] {
        // Closing the dialog takes the two choices into the shell's values, but the stored
        // settings must still read 0.
        dialog.Op1[1].setValue(true);
        dialog.Op2[1].setValue(true);
        dialog.CmdBtn_Click(customers::FrmCustomerSort::Close);
    });
    EXPECT_EQ(program().shell.SortCol, 1);
    EXPECT_EQ(program().shell.SortContition, 1);
    EXPECT_EQ(program().settings.RegNumGet(services::SystemKeyPath, "SortCol"), 0);

    // A customer is opened before sorting, so that the checks below can see the sort take the
    // selection away.
    open("1");
    auto& again = program().windows.FrmCustomerSort.get();
    // No option is set again here. The values 1 and 1 that get stored are those chosen before the
    // earlier Close.
    asHandler([&] { again.CmdBtn_Click(customers::FrmCustomerSort::Sort); });
    EXPECT_EQ(program().settings.RegNumGet(services::SystemKeyPath, "SortCol"), 1);
    EXPECT_EQ(program().settings.RegNumGet(services::SystemKeyPath, "SortContition"), 1);
    // Descending by name puts "B" before "a", so case is ignored: by character code "a" is the
    // larger and would come first.
    EXPECT_EQ(column(1), (QStringList{"B", "a"}));
    // Row 0 means that no customer is selected. The number box is then empty and open for typing.
    EXPECT_EQ(state().UserGridRow, 0);
    EXPECT_TRUE(page().TxtIn[0].Text().isEmpty());
    EXPECT_TRUE(page().TxtIn[0].Enabled());
}

TEST_F(CustomerPageTest, RowClickHighlightsAndShowsTheCustomerWithItsFirstHistory)
{
    storeCustomer("1", "Other");
    storeCustomer("2", "Yamada", {"roof"}, "YAMADA");
    // The picture list names gone.jpg, but no such picture is stored, so opening the customer
    // raises one unreadable-file message. Its answer is queued below, before open().
    writeFile(users() + "/2_Yamada/1_roof/PictureData.csv", "gone.jpg\r\n\r\n\r\n\r\n");
    customers::ArrayLayout layout;
    layout.PmMaxText = "1234";
    // Replaces the stored array file with one that has a known maximum Pm text, which the label
    // must show after the click.
    customers::writeCustomerLines(users() + "/2_Yamada/MakerData.csv", customers::formats::makerDataLines(layout));
    dialogs().answer(Answer::Ok, text(texts::FileUnreadable));
    open("2");
    const int row = rowOf("2");
    EXPECT_EQ(state().UserGridRow, row);
    // CellBackColor() takes no position and reads the current cell, so row and column are set
    // first.
    page().MfgUserList.setRow(row);
    page().MfgUserList.setCol(3);
    EXPECT_EQ(page().MfgUserList.CellBackColor(), platform::ui::rgb(0, 0, 128));
    EXPECT_EQ(page().TxtIn[2].Text(), "YAMADA");
    EXPECT_EQ(page().TxtIn[11].Text(), "roof");
    EXPECT_EQ(page().LblPage.Caption(), "1");
    EXPECT_EQ(page().LblModulePmMax.Caption(), "1234");
    ASSERT_EQ(asked().size(), 1);
    // The closing bracket after the file name pins the end of the path, so a longer name would not
    // match.
    EXPECT_TRUE(asked()[0].contains(users() + "/2_Yamada/1_roof/Pictures/gone.jpg]"));
}

// New page named, stepped onto or the only one.
TEST_F(CustomerPageTest, ThePageLabelCountsTheNewHistoryPage)
{
    struct Road {
        QStringList histories;
        QList<int> steps; // the history-page buttons pressed in turn
        QString page, total;
    };
    // The empty page after the last history counts in the total only while it is shown. With three
    // histories, one step gives page 2 of 3, while three steps reach the new page and give 4 of 4.
    // Stepping back from it lowers the total again, as the fourth row shows: 1 of 1.
    const Road roads[] = {
        {{}, {}, "1", "1"},
        {{"roof"}, {}, "1", "1"},
        {{"roof"}, {CustomerPage::NextPage}, "2", "2"},
        {{"roof"}, {CustomerPage::NextPage, CustomerPage::PreviousPage}, "1", "1"},
        {{"h1", "h2", "h3"}, {CustomerPage::NextPage}, "2", "3"},
        {{"h1", "h2", "h3"}, {CustomerPage::NextPage, CustomerPage::NextPage, CustomerPage::NextPage}, "4", "4"},
    };
    for (const Road& road : roads) {
        // Histories left from the row before would add to the count, so the customer is stored
        // afresh.
        QDir(users() + "/1_a").removeRecursively();
        storeCustomer("1", "a", road.histories);
        asHandler([&] { page().UserListIni(true); });
        open("1");
        for (const int step : road.steps)
            asHandler([&] { page().CmdScl_Click(step); });
        EXPECT_EQ(page().LblPage.Caption(), road.page) << road.histories.join(',').toStdString();
        EXPECT_EQ(page().LblTotalPage.Caption(), road.total) << road.histories.join(',').toStdString();
    }
}

// The save

TEST_F(CustomerPageTest, SaveChecksComeInTheirOrderAndRefuseWithoutWriting)
{
    // Several rows break more than one rule, and the one refusal expected shows which check comes
    // first. The full-width digit in the second row is refused for its number although "a/b" is a
    // bad name too.
    struct Case {
        QString number, name, historyName;
        QStringList titles;
        QString firstDate;
        int refusal;
        int rule = 0;      // the rule a name breaks, told after the refusal
        QString pages = {}; // the history pages the refusal comes from
    };
    // With "1_" in front the folder name has 242 characters, which a usual file system still takes
    // as one name. The refusal is for the length of the path.
    const QString longName(240, u'n');
    const Case cases[] = {
        {"", "", ":", {}, {}, texts::NumberOrNameEmpty},
        {"\uFF11", "a/b", {}, {}, {}, texts::NumberNotSingleByte},
        {"1?", "a/b", {}, {}, {}, texts::NumberForbiddenCharacter, texts::RuleForbiddenCharacter},
        {".1", "a", {}, {}, {}, texts::NumberForbiddenCharacter, texts::RuleLeadingPeriod},
        {"1", "a/b", {}, {}, {}, texts::NameForbiddenCharacter, texts::RuleForbiddenCharacter},
        {"1", "\u5C71\u7530", "x:y", {}, {}, texts::HistoryNameForbiddenCharacter, texts::RuleForbiddenCharacter,
         "   [Page\u00A01]"},
        {"1", "a", "same", {"x", "same"}, {}, texts::HistoryNameTwice, 0, "   [Page\u00A01]   [Page\u00A03]"},
        {"1", "a", "", {}, "24/01/01", texts::HistoryDateWithoutName, 0, "   [Page\u00A01]"},
        {"1", longName, "", {}, {}, texts::PathTooLong},
    };
    mainWindow();
    for (const Case& c : cases) {
        // Titles from the case before would otherwise still be in the list and could cause a
        // refusal of their own.
        state().WorkHistoryList = {};
        // Titles start at slot 1 because page 1 takes its name from the box. With "same" in the
        // box and {"x", "same"} here, the twins are on pages 1 and 3, which the message must name.
        for (int i = 0; i < c.titles.size(); ++i)
            state().WorkHistoryList[std::size_t(i) + 1].Title = c.titles[i];
        state().WorkHistoryList[0].Date = c.firstDate;
        page().TxtIn[0].setText(c.number);
        page().TxtIn[1].setText(c.name);
        page().TxtIn[11].setText(c.historyName);
        dialogs().clear();
        dialogs().answer(Answer::Ok);
        // Starts as true, so that the check for false can pass only if the handler really returned
        // false.
        bool saved = true;
        asHandler([&] { saved = page().CmdBtn0_Click(true); });
        EXPECT_FALSE(saved) << c.refusal;
        // The whole list is compared, so a second message would fail too. The text is the refusal,
        // then the pages, then the broken rule on a line of its own.
        EXPECT_EQ(asked(), QStringList{text(c.refusal) + c.pages + (c.rule ? "\n" + text(c.rule) : QString())});
        EXPECT_EQ(page().TxtIn[1].Text(), c.name);
        EXPECT_TRUE(folders(users()).isEmpty());
        // A successful save called with true shows the save-OK window; a refused one must not.
        EXPECT_FALSE(program().windows.FrmMessWindow.loaded());
    }
}

TEST_F(CustomerPageTest, SaveShowsSaveOkAndTheSamePageAgain)
{
    storeCustomer("1", "a", {"h1", "h2", "h3"});
    open("1");
    // Two steps lead from page 1 to page 3, so that a save which fell back to the first page would
    // be noticed.
    for (int k = 0; k < 2; ++k)
        asHandler([&] { page().CmdScl_Click(CustomerPage::NextPage); });
    page().TxtIn[12].setText("third memo");
    bool saved = false;
    asHandler([&] { saved = page().CmdBtn0_Click(true); });
    EXPECT_TRUE(saved);
    EXPECT_TRUE(saveOkShown());
    EXPECT_EQ(page().LblPage.Caption(), "3");
    EXPECT_EQ(page().TxtIn[11].Text(), "h3");
    EXPECT_EQ(page().TxtIn[12].Text(), "third memo");
    EXPECT_EQ(state().UserGridRow, rowOf("1"));
}

TEST_F(CustomerPageTest, ANewCustomerOntoAnExistingCustomersFolderIsRefused)
{
    storeCustomer("1", "a");
    mainWindow();
    click(MainButton::NewCustomer);
    page().TxtIn[0].setText("1");
    page().TxtIn[1].setText("a");
    // This value is not in the stored file, so finding it there later would mean that the existing
    // customer was overwritten.
    page().TxtIn[6].setText("new phone");
    dialogs().answer(Answer::Ok, text(texts::FolderExists));
    bool saved = true;
    asHandler([&] { saved = page().CmdBtn0_Click(true); });
    EXPECT_FALSE(saved);
    EXPECT_FALSE(readFile(users() + "/1_a/UserData.csv").contains("new phone"));
    // The refusal must not cost the user what was typed.
    EXPECT_EQ(page().TxtIn[6].Text(), "new phone");
}

TEST_F(CustomerPageTest, RenamingMovesTheFolderAndRefusesATakenName)
{
    storeCustomer("1", "a", {"roof"});
    storeCustomer("2", "b");
    open("1");
    // Number and name together give the target folder 2_b, which the second customer already has.
    page().TxtIn[1].setText("b");
    page().TxtIn[0].setText("2");
    dialogs().answer(Answer::Ok, text(texts::FolderExists));
    asHandler([&] { page().CmdBtn0_Click(true); });
    EXPECT_EQ(folders(users()), (QStringList{"1_a", "2_b"}));
    // Only the number changes. The name "b" is still in its box after the refusal, so the target
    // is now 3_b.
    page().TxtIn[0].setText("3");
    asHandler([&] { page().CmdBtn0_Click(false); });
    EXPECT_EQ(folders(users()), (QStringList{"2_b", "3_b"}));
    // The history went along with the folder, so the rename moved the whole tree.
    EXPECT_TRUE(QFile::exists(users() + "/3_b/1_roof/MeasData.csv"));
    EXPECT_EQ(state().UserGridRow, rowOf("3"));
    // The last save was called with false, so it succeeds without the save-OK window.
    EXPECT_FALSE(program().windows.FrmMessWindow.loaded());
}

// History pages

TEST_F(CustomerPageTest, PagingStopsAtBothEndsAndKeepsEditsInMemory)
{
    storeCustomer("1", "a", {"h1", "h2"});
    open("1");
    // On page 1 there is nothing before, so the press leaves the page as it is.
    asHandler([&] { page().CmdScl_Click(CustomerPage::PreviousPage); });
    EXPECT_EQ(page().LblPage.Caption(), "1");
    page().TxtIn[12].setText("edited memo");
    // The flag is set by hand because setText() does not raise it, and without it the step below
    // would have no reason to ask.
    program().shell.EditFlags[shell::PageCustomers] = true;
    // No declines the save but not the step: the page still changes and the edit flag is cleared.
    dialogs().answer(Answer::No, text(texts::SaveQuestion));
    asHandler([&] { page().CmdScl_Click(CustomerPage::NextPage); });
    EXPECT_FALSE(program().shell.EditFlags[shell::PageCustomers]);
    EXPECT_EQ(page().TxtIn[11].Text(), "h2");
    // The first press reaches page 3, the empty new page after two histories. The second has
    // nowhere to go and stays there.
    asHandler([&] { page().CmdScl_Click(CustomerPage::NextPage); });
    asHandler([&] { page().CmdScl_Click(CustomerPage::NextPage); });
    EXPECT_EQ(page().LblPage.Caption(), "3");
    EXPECT_TRUE(page().TxtIn[11].Text().isEmpty());
    for (int k = 0; k < 2; ++k)
        asHandler([&] { page().CmdScl_Click(CustomerPage::PreviousPage); });
    // The memo was never saved, yet it is still there when page 1 is shown again, because the
    // declined history text stays in memory.
    EXPECT_EQ(page().TxtIn[12].Text(), "edited memo");
}

TEST_F(CustomerPageTest, TheRenameQuestionComesAsTheNameBoxIsLeft)
{
    struct Case {
        Answer answer;
        QString boxAfter;
        QStringList foldersAfter;
    };
    // After No the box goes back to "roof" and the folder stays. After Yes the folder is renamed
    // at once, without a save of the customer.
    for (const Case& c : {Case{Answer::No, "roof", {"1_roof", "Documents"}},
                          Case{Answer::Yes, "roof2", {"1_roof2", "Documents"}}}) {
        storeCustomer("1", "a", {"roof"});
        open("1");
        dialogs().answer(c.answer, text(texts::RenameHistory));
        asHandler([&] {
            // These two calls stand for the focus entering and leaving the box, so the new name
            // has to be set between them.
            page().historyNameEntered();
            page().TxtIn[11].setText("roof2");
            page().historyNameLeft();
        });
        EXPECT_EQ(asked(), QStringList{text(texts::RenameHistory)});
        EXPECT_EQ(folders(users() + "/1_a"), c.foldersAfter);
        // The question has been settled, so turning the page must not ask it a second time.
        asHandler([&] { page().CmdScl_Click(CustomerPage::NextPage); });
        EXPECT_EQ(asked(), QStringList{text(texts::RenameHistory)});
        EXPECT_EQ(page().LblPage.Caption(), "2");
        asHandler([&] { page().CmdScl_Click(CustomerPage::PreviousPage); });
        EXPECT_EQ(page().TxtIn[11].Text(), c.boxAfter);
        EXPECT_FALSE(program().windows.FrmMessWindow.loaded());
        dialogs().clear();
        // The second case needs the folder 1_roof again, and after Yes it would be called 1_roof2.
        QDir(users() + "/1_a").removeRecursively();
    }
}

TEST_F(CustomerPageTest, DeletingAHistoryRenumbersTheRestAfterTwoQuestions)
{
    storeCustomer("1", "a", {"h1", "h2", "h3"});
    open("1");
    asHandler([&] { page().CmdScl_Click(CustomerPage::NextPage); });
    // Both questions need a Yes. With No to the second, all three histories must keep their
    // folders.
    dialogs().answer(Answer::Yes, text(texts::DeleteHistoryFirst)).answer(Answer::No, text(texts::DeleteHistorySecond));
    asHandler([&] { page().CmdDelete_Click(); });
    EXPECT_EQ(folders(users() + "/1_a"), (QStringList{"1_h1", "2_h2", "3_h3", "Documents"}));

    // Starts the log afresh, so that entry 0 at the end is the first question of this round.
    dialogs().clear();
    dialogs()
        .answer(Answer::Yes, text(texts::DeleteHistoryFirst))
        .answer(Answer::Yes, text(texts::DeleteHistorySecond))
        .answer(Answer::Ok, text(texts::DataDeleted));
    asHandler([&] { page().CmdDelete_Click(); });
    // Deleting page 2 closes the gap: 3_h3 becomes 2_h3, so folder numbers go on matching page
    // numbers.
    EXPECT_EQ(folders(users() + "/1_a"), (QStringList{"1_h1", "2_h3", "Documents"}));
    EXPECT_EQ(page().TxtIn[0].Text(), "1");
    EXPECT_EQ(page().LblPage.Caption(), "1");
    EXPECT_EQ(page().TxtIn[11].Text(), "h1");
    EXPECT_EQ(dialogs().log()[0].buttons, platform::dialogs::Buttons::YesNo);
}

TEST_F(CustomerPageTest, AHistoryTheDiskWillNotDeleteStaysAndTheBoxSaysWhy)
{
    storeCustomer("1", "a", {"h1", "h2"});
    open("1");
    asHandler([&] { page().CmdScl_Click(CustomerPage::NextPage); });
    dialogs()
        .answer(Answer::Yes, text(texts::DeleteHistoryFirst))
        .answer(Answer::Yes, text(texts::DeleteHistorySecond))
        .answer(Answer::Ok, "ERROR No:70 Permission denied: " + users() + "/1_a/2_h2");
    {
        // Removing 2_h2 needs write permission on its parent, which is withheld here. The inner
        // block keeps that to the delete alone.
        const ReadOnlyFolders readOnly({users() + "/1_a"});
        asHandler([&] { page().CmdDelete_Click(); });
    }
    // Nothing left in the queue means that both questions and the error box really came.
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(folders(users() + "/1_a"), (QStringList{"1_h1", "2_h2", "Documents"}));
}

TEST_F(CustomerPageTest, NothingIsDeletedOnTheNewPageOrForANewCustomer)
{
    // A customer without histories opens on the new page, so there is no stored history to delete.
    storeCustomer("1", "a");
    open("1");
    asHandler([&] { page().CmdDelete_Click(); });
    click(MainButton::NewCustomer);
    asHandler([&] { page().CmdDelete_Click(); });
    // No answer was queued, and an empty list shows that the handler returned before its first
    // question.
    EXPECT_TRUE(asked().isEmpty());
}

// Contractors

TEST_F(CustomerPageTest, PasteIsOffUntilCopyAndOverwritesAllFifteenBoxes)
{
    storeCustomer("1", "a", {"h1", "h2"});
    asHandler([&] { mainWindow().LanguageSetup(0); });
    open("1");
    EXPECT_FALSE(mainWindow().MnuCopyPaste[services::CopyPasteItem::Paste].Enabled());
    // Only two boxes are filled, the first of one group and the last of another; the rest are
    // copied empty.
    page().TxtCompanyName[0].setText("Company");
    page().TxtCompanyCharge[4].setText("Person");
    asHandler([&] { page().MnuCopyPaste_Click(services::CopyPasteItem::Copy); });
    EXPECT_TRUE(mainWindow().MnuCopyPaste[services::CopyPasteItem::Paste].Enabled());
    // Copying changes nothing on the page, so it must not mark the customer as edited.
    EXPECT_FALSE(program().shell.EditFlags[shell::PageCustomers]);
    asHandler([&] { page().CmdScl_Click(CustomerPage::NextPage); });
    // This box was empty at the time of the copy. Paste has to clear it, not just fill in the
    // boxes that have text.
    page().TxtCompanyTel[2].setText("to be overwritten");
    asHandler([&] { page().MnuCopyPaste_Click(services::CopyPasteItem::Paste); });
    EXPECT_EQ(page().TxtCompanyName[0].Text(), "Company");
    EXPECT_EQ(page().TxtCompanyCharge[4].Text(), "Person");
    EXPECT_TRUE(page().TxtCompanyTel[2].Text().isEmpty());
    // Unlike Copy, Paste changes the page and so must raise the edit flag for the save question.
    EXPECT_TRUE(program().shell.EditFlags[shell::PageCustomers]);
}
