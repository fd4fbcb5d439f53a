// Ticking received measurements and the current record.
#include "received_support.h"

namespace {

using platform::ui::CheckBox;

class ReceivedSelectionTest : public ReceivedTest {
protected:
    void SetUp() override
    {
        ReceivedTest::SetUp();
        storeCustomer("0001", "Tanaka", {"Roof"});
        mainWindow().Show();
    }
    // Counts over the whole mark vector, which is longer than the list of records, so a mark set
    // past the last record would be counted too.
    int marked() { return int(std::count(received().ForwardSel.begin(), received().ForwardSel.end(), 1)); }
};

TEST_F(ReceivedSelectionTest, ABoxMarksAndPaintsTheRowBesideIt)
{
    writeReceivedMeasurements(20);
    enterReceived("0001");
    asHandler([&] { receivedList().setTopRow(5); });
    // The row is read back, as the list need not accept the one asked for. The check after it
    // makes sure the list has scrolled at all; at row 1 a box and its record would share an index
    // and an offset error would go unseen.
    const int top = receivedList().TopRow();
    ASSERT_GT(top, 1);
    tickReceived(3); // beside row top + 3, record top + 2
    EXPECT_EQ(received().ForwardSel[std::size_t(top + 2)], 1);
    EXPECT_EQ(marked(), 1);
    // Three columns spread over the row stand for all of it: a tick paints the full row, not just
    // the cell beside the box.
    for (const int col : {0, 9, 17})
        EXPECT_EQ(receivedBack(top + 3, col), history::SelectedRowBack) << col;
    tickReceived(3, CheckBox::Unchecked);
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(receivedBack(top + 3), history::PlainRowBack);
    EXPECT_EQ(received().ForwardCur, -1); // ticking is not choosing
}

// Rows out of view too, so one scrolled in shows its mark.
TEST_F(ReceivedSelectionTest, AllSelectsEveryRecordAndThenClears)
{
    writeReceivedMeasurements(20);
    enterReceived("0001");
    // One row is ticked first, so the button meets a partly marked list. It must mark the rest,
    // not flip each row or clear the one.
    tickReceived(0);
    asHandler([&] { receivedPage().CmdFwdAll_Click(); });
    EXPECT_EQ(marked(), 20);
    EXPECT_EQ(received().ForwardSel.back(), 0); // the mark past the records
    for (const int row : {1, 14, 15, 20})
        EXPECT_EQ(receivedBack(row), history::SelectedRowBack) << row;
    // All marks the records, and boxes follow only where they are visible; a hidden box stays
    // unchecked.
    for (int box = 0; box < received::ForwardListBoxes; ++box)
        EXPECT_EQ(receivedPage().ChkFwdSel[box].Value(), receivedPage().ChkFwdSel[box].Visible() ? CheckBox::Checked : CheckBox::Unchecked);

    asHandler([&] { receivedPage().CmdFwdAll_Click(); });
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(receivedBack(20), history::PlainRowBack);
    EXPECT_EQ(receivedPage().ChkFwdSel[0].Value(), CheckBox::Unchecked);
}

TEST_F(ReceivedSelectionTest, ScrolledBoxesShowTheMarksOfTheRowsBesideThem)
{
    writeReceivedMeasurements(20);
    enterReceived("0001");
    tickReceived(0); // record 0
    asHandler([&] { receivedList().setTopRow(3); });
    const int top = receivedList().TopRow();
    ASSERT_GT(top, 1);
    tickReceived(0); // record top - 1
    asHandler([&] { receivedList().setTopRow(1); });
    // With row 1 on top again, box b stands beside record b. The second tick was made at box 0
    // beside row top, which is record top - 1, so with top = 3 boxes 0 and 2 are checked.
    for (int box = 0; box < received::ForwardListBoxes; ++box)
        EXPECT_EQ(receivedPage().ChkFwdSel[box].Value(), box == 0 || box == top - 1 ? CheckBox::Checked : CheckBox::Unchecked)
            << box;
}

TEST_F(ReceivedSelectionTest, BoxesStandBesideRecordsOnly)
{
    writeReceivedMeasurements(5);
    enterReceived("0001");
    EXPECT_EQ(visibleBoxes(), 5);
    EXPECT_TRUE(receivedPage().CmdFwdAll.Visible());
    // The scroll handler runs without any movement. It sets the boxes again and must not bring out
    // those beyond the fifth record.
    asHandler([&] { receivedPage().MfgForwardList_Scroll(); });
    EXPECT_EQ(visibleBoxes(), 5);
    tickReceived(5); // a hidden box beside no record
    EXPECT_EQ(marked(), 0);
}

TEST_F(ReceivedSelectionTest, ALeftPressChoosesTheCurrentRecordUnlessCtrlAloneIsHeld)
{
    writeReceivedMeasurements(5);
    enterReceived("0001");
    struct Press {
        int button, shift;
        int expectedCur;
    };
    // The shift value is a sum of bits, 1 for Shift and 2 for Ctrl. Only exactly 2 holds the
    // choice back, so testing the Ctrl bit alone would fail the third case.
    const Press presses[] = {
        {1, 0, 2},  // left: row 3
        {1, 2, -1}, // Ctrl alone: unchanged
        {1, 3, 2},  // Ctrl and Shift
        {2, 0, -1}, // right button: unchanged
    };
    for (const Press& press : presses) {
        // Reset for each press, so that -1 afterwards means the press chose nothing. Row 3 is
        // record 2, because row 0 is the heading.
        received().ForwardCur = -1;
        receivedList().setRow(3);
        asHandler([&] { receivedPage().MfgForwardList_MouseDown(press.button, press.shift, 0, 0); });
        EXPECT_EQ(received().ForwardCur, press.expectedCur) << press.button << ' ' << press.shift;
    }
    // Halves round to the even neighbour: 10.5 gives 10 and 11.5 gives 12. Cutting off would give
    // 11 for the second, rounding up 11 for the first.
    asHandler([&] { receivedPage().MfgForwardList_MouseMove(0, 0, 10.5f, 11.5f); });
    EXPECT_EQ(received().ForwardMouseX, 10);
    EXPECT_EQ(received().ForwardMouseY, 12);
}

TEST_F(ReceivedSelectionTest, ThePageResetClearsTheSelectionAndTheCurrentRecord)
{
    writeReceivedMeasurements(3);
    enterReceived("0001");
    tickReceived(1);
    // Set by hand, since a tick leaves the current record alone and the reset would otherwise have
    // nothing to clear.
    received().ForwardCur = 1;
    asHandler([&] { receivedPage().ForwordDisplayInitial(); });
    EXPECT_EQ(received().ForwardCur, -1);
    EXPECT_EQ(marked(), 0);
    EXPECT_NE(receivedBack(2), history::SelectedRowBack);
    EXPECT_EQ(receivedPage().ChkFwdSel[1].Value(), CheckBox::Unchecked);
    EXPECT_EQ(receivedPage().CmbHistorySel[1].ListCount(), 0);
}

} // namespace
