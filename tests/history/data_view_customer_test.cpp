/*
 * Checks that choosing a customer or a history replaces what belonged to the one before: the list,
 * the tick boxes, the array layout and the coefficients of the corrected views. Customers and
 * measurement files are written to disk first, then the combo boxes are set inside handlers, and
 * labels and the loaded measurement set are read back. Element 0 of the combo arrays belongs to
 * the data-view page and element 1 to the received page, whose choice leaves that set as it was.
 */
#include "data_view_support.h"

#include "platform/files/folder_tree.h"
#include "received/ui/received_page.h"

namespace {

using platform::ui::CheckBox;

class DataViewCustomerTest : public DataViewTest {};

TEST_F(DataViewCustomerTest, AnotherCustomerEmptiesTheListAndShowsItsArrayLayout)
{
    storeCustomer("0001", "Alpha", {"roof"});
    // Bravo: group 4 only, one model not in the catalogue (no Pm).
    storeCustomer("0002", "Bravo", {}, {{15, "SR-300"}, {16, "OLD-1"}});
    const QString alphaFolder = historyFolder("0001", "Alpha", 1, "roof");
    writeMeasurements(alphaFolder, 3);
    mainWindow().Show();
    openHistory(0, 0);
    ASSERT_EQ(set().MeasCount, 3);
    // Taken while Alpha's history is open, to be compared after a box is ticked under Bravo.
    const QByteArray stored = readFile(alphaFolder + "/CheckMemory.csv");

    asHandler([&] { page().CmbUserName[0].setListIndex(1); });
    EXPECT_EQ(page().CmbCodeName[0].Text(), "0002");
    EXPECT_EQ(page().LblSiteName[0].Caption(), "Bravo site");
    EXPECT_EQ(page().CmbHistorySel[0].ListCount(), 0);
    EXPECT_EQ(set().MeasCount, 0);
    // The set must forget Alpha's folder, or a later tick could still be saved there.
    EXPECT_TRUE(set().historyFolder.isEmpty());
    EXPECT_EQ(list().Rows(), 1);
    for (int box = 0; box < history::MeasListBoxes; ++box)
        EXPECT_FALSE(page().ChkDspSel[box].Visible()) << box;
    EXPECT_FALSE(page().CmdDspAll.Visible());

    // Five rows make a group, so rows 15 and 16 fall in the group with index 3, captioned 04.
    for (int group = 0; group < history::StringGroups; ++group)
        EXPECT_EQ(page().SSTab1.TabCaption(group), group == 3 ? "04" : "") << group;
    EXPECT_EQ(page().LblModMaker[3].Caption(), "Sunrise");
    EXPECT_EQ(page().LblModCode[15].Caption(), "SR-300");
    EXPECT_EQ(page().LblModCnt[15].Caption(), "10");
    EXPECT_EQ(page().LblModPm[15].Caption(), "300");
    EXPECT_EQ(page().LblPmTemp[3].Caption(), "-0.5");
    EXPECT_EQ(page().LblAlpha[3].Caption(), "0.006");
    // SR-300 counts 3000 W; the unknown model adds nothing.
    EXPECT_EQ(page().LblStringTotalPm[3].Caption(), "3000");
    // No model found: no rated power to show.
    EXPECT_EQ(page().LblStringTotalPm[0].Caption(), "");
    EXPECT_EQ(page().LblModMaker[0].Caption(), "");

    // A box ticked now writes into no history.
    tick(0);
    EXPECT_EQ(readFile(alphaFolder + "/CheckMemory.csv"), stored);
    EXPECT_TRUE(dialogs().texts().isEmpty());
}

// Normalised Pm adds Pnom x gamma x (25 - T). At 40 C: Alpha's
// SR-250 string 2500 W x -0.41 %/C, Bravo's SR-300 3000 W x
// -0.5 %/C; one measurement differs by 225 - 153.75 W.
TEST_F(DataViewCustomerTest, TheCorrectedViewsUseTheChosenCustomersCoefficients)
{
    storeCustomer("0001", "Alpha", {"roof"});
    storeCustomer("0002", "Bravo", {"shed"}, {{0, "SR-300"}});
    writeMeasurements(historyFolder("0001", "Alpha", 1, "roof"), 1);
    writeMeasurements(historyFolder("0002", "Bravo", 1, "shed"), 1);
    openHistory(0, 0);
    // Read now, because the next openHistory fills the same set anew.
    const double alpha = platform::numbers::val(set().measurements[0].normalised.fields[MeasRecord::Pmax]);
    openHistory(1, 0);
    const double bravo = platform::numbers::val(set().measurements[0].normalised.fields[MeasRecord::Pmax]);
    // 3000 x -0.005 x -15 = 225 W and 2500 x -0.0041 x -15 = 153.75 W; the measured part is the
    // same for both and cancels. Each Pmax is text with two decimals, off by up to 0.005, so the
    // difference may be off by 0.01.
    EXPECT_NEAR(bravo - alpha, 225 - 153.75, 0.011);
}

TEST_F(DataViewCustomerTest, ACustomerWithoutHistoriesOrAHistoryWithoutFilesListsNothing)
{
    storeCustomer("0001", "Alpha", {});
    storeCustomer("0002", "Bravo", {"empty"});
    // openHistory would also choose a history, and Alpha has none, so the page is set up and the
    // customer chosen directly.
    asHandler([&] {
        page().DataViewDisplayInitial();
        page().CmbCodeName[0].setListIndex(0);
    });
    EXPECT_EQ(page().CmbHistorySel[0].ListCount(), 0);
    EXPECT_EQ(list().Rows(), 1);
    openHistory(1, 0);
    EXPECT_EQ(page().CmbHistorySel[0].Text(), "empty");
    EXPECT_EQ(set().MeasCount, 0);
    EXPECT_EQ(list().Rows(), 1);
    EXPECT_TRUE(dialogs().texts().isEmpty());
}

TEST_F(DataViewCustomerTest, APressOnTheListMakesItsRowCurrent)
{
    storeCustomer("0001", "Alpha", {"roof"});
    mainWindow();
    list().setRows(1);
    asHandler([&] { page().MfgMeasList_MouseDown(2, 0, 0, 0); });
    EXPECT_EQ(set().MeasCur, -1); // the header alone
    writeMeasurements(historyFolder("0001", "Alpha", 1, "roof"), 2);
    openHistory(0, 0);
    // Row 0 is the header, so the current measurement is the row less one: row 1 gives 0 and row 3
    // gives 2.
    for (const int r : {1, 3}) {
        list().setRow(r);
        asHandler([&] { page().MfgMeasList_MouseDown(2, 0, 0, 0); });
        EXPECT_EQ(set().MeasCur, r - 1);
    }
}

// A folder copied by hand, read from that folder.
TEST_F(DataViewCustomerTest, ACopiedCustomerFolderIsChosenAsItself)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurements(historyFolder("0001", "Alpha", 1, "roof"), 1);
    const QString copy = customerFolder("0001", "Alpha") + " (copy)";
    platform::files::copyFolderTree(customerFolder("0001", "Alpha"), copy, platform::files::ExistingFiles::Refuse);
    // The copy keeps code and name, so the two entries look alike; the site name and the three
    // measurements tell which folder was read.
    writeFile(copy + "/UserData.csv", "0001\r\nAlpha\r\n\r\ncopy site\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    writeMeasurements(copy + "/1_roof", 3);
    // The folder was made outside the customer page, so the list has to be read again before it
    // can hold both entries.
    asHandler([&] { mainWindow().customerPage().UserListIni(true); });
    ASSERT_EQ(program().customers.UserList.size(), 2u);
    for (int entry : {0, 1}) {
        SCOPED_TRACE(entry);
        openHistory(entry, 0);
        EXPECT_EQ(page().LblSiteName[0].Caption(), entry == 0 ? "Alpha site" : "copy site");
        EXPECT_EQ(set().MeasCount, entry == 0 ? 1 : 3);
    }
}

} // namespace

namespace {

// Chosen the same way as on the data-view page.
TEST_F(DataViewCustomerTest, TheReceivedPageChoosesTheFirstHistoryOfItsCustomer)
{
    storeCustomer("0001", "Alpha", {"east", "roof"});
    storeCustomer("0002", "Bravo", {});
    received::ReceivedPage& received = mainWindow().receivedPage();
    // The page is set up before the choice. Choosing by name must move the code box along, and
    // further down the code moves the name.
    asHandler([&] {
        received.ForwordDisplayInitial();
        received.CmbUserName[1].setListIndex(0);
    });
    EXPECT_EQ(received.CmbCodeName[1].ListIndex(), 0);
    EXPECT_EQ(received.LblSiteName[1].Caption(), "Alpha site");
    // The first history is chosen without being asked for; Bravo has none, which leaves the index
    // at -1.
    EXPECT_EQ(received.CmbHistorySel[1].Text(), "east");
    EXPECT_EQ(received.CmbHistorySel[1].ListCount(), 2);
    asHandler([&] { received.CmbCodeName[1].setListIndex(1); });
    EXPECT_EQ(received.CmbUserName[1].Text(), "Bravo");
    EXPECT_EQ(received.CmbHistorySel[1].ListIndex(), -1);
    EXPECT_EQ(set().MeasCount, 0); // the data view's set is not the received page's
}

} // namespace
