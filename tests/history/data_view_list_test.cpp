/*
 * Drives the measurement list of the data-view page through files on disk: a test stores a
 * customer, writes measurement files into a history folder, opens the history, then compares the
 * grid, the check boxes, the program's history set and CheckMemory.csv. One numbering ties these
 * together: element 0 is the combined row and element k the k-th measurement, shown in grid row k
 * + 1 because row 0 is the header. The files have to be in place before the history is opened,
 * since opening it is what reads them.
 */
#include "data_view_support.h"

#include "history/ui/data_view_page_grid.h"
#include "text/core/text_numbers.h"


namespace {

using platform::ui::CheckBox;

class DataViewListTest : public DataViewTest {};

// The whole way in, from the customer page.
TEST_F(DataViewListTest, EnteringThePageListsTheCurrentHistoryWithItsCombinedRowFirst)
{
    // Stored out of number order, so the expected combo index is taken from UserListCur below and
    // not written as a fixed number.
    storeCustomer("0002", "Bravo", {"north"});
    storeCustomer("0001", "Alpha", {"east", "roof"});
    const QString folder = historyFolder("0001", "Alpha", 2, "roof");
    writeMeasurements(folder, 3);
    // The 1 counts from 0 and so means the second history, roof, whose folder carries the number
    // 2.
    enterDataView("0001", 1);

    EXPECT_EQ(page().CmbCodeName[0].ListIndex(), program().customers.UserListCur);
    EXPECT_EQ(page().CmbUserName[0].Text(), "Alpha");
    EXPECT_EQ(page().LblSiteName[0].Caption(), "Alpha site");
    EXPECT_EQ(page().CmbHistorySel[0].Text(), "roof");
    ASSERT_EQ(set().MeasCount, 3);
    EXPECT_EQ(set().historyFolder, folder);
    // Five rows: the header, the combined row and three measurements.
    EXPECT_EQ(list().Rows(), 5);
    // Nothing selected: all dashes but the label and judgement.
    QStringList combined(18, "--");
    combined[3] = text(texts::CombinedLabel);
    combined[16] = "--/--";
    EXPECT_EQ(row(1), combined);
    for (int col = 0; col < 18; ++col)
        EXPECT_EQ(backColour(1, col), history::CombinedRowBack) << col;
    EXPECT_EQ(row(2).mid(0, 9), (QStringList{"25/06/30", "10:01:00", "0001", "01", "01", "", "100", "380.0", "7.200"}));
    EXPECT_EQ(set().MeasCur, -1);
    EXPECT_TRUE(page().CmdDspAll.Visible());
    // Opening leaves one line for the combined row and one for each of the three measurements, all
    // unticked.
    EXPECT_EQ(readFile(folder + "/CheckMemory.csv"), "False\r\nFalse\r\nFalse\r\nFalse\r\n");
    EXPECT_TRUE(dialogs().texts().isEmpty()) << dialogs().texts().join('|').toStdString();
}

// `stored` is the file before opening and `marks` is what MeasSel must hold afterwards, element 0
// being the combined row. A misfit is told only when a measurement's tick is lost: in the third
// case just the combined row's line is True, so no box is expected.
struct RestoreCase {
    const char* name;
    QByteArray stored;
    std::vector<std::uint8_t> marks;
    bool ticksLost = false; // the user is told, naming the file
};

TEST_F(DataViewListTest, TheStoredSelectionIsRestoredOnlyWhenItFitsTheHistory)
{
    storeCustomer("0001", "Alpha", {"roof"});
    const QString folder = historyFolder("0001", "Alpha", 1, "roof");
    writeMeasurements(folder, 3);
    const RestoreCase cases[] = {
        {"one line too few", "True\r\nTrue\r\nTrue\r\n", {0, 0, 0, 0}, true},
        {"one line too many", "True\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n", {0, 0, 0, 0}, true},
        {"too many, none ticked", "True\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n", {0, 0, 0, 0}},
        {"any letter case, up to a comma", "false\r\ntrue\r\nFALSE\r\nTRUE,x\r\n", {0, 1, 0, 1}},
        {"a blank after the word", "False\r\nTrue \r\nFalse\r\nFalse\r\n", {0, 0, 0, 0}},
        {"the combined row too", "True\r\nFalse\r\nFalse\r\nTrue\r\n", {1, 0, 0, 1}},
    };
    for (const RestoreCase& c : cases) {
        writeFile(folder + "/CheckMemory.csv", c.stored);
        // Queued before openHistory because the box comes up while the history loads; pending()
        // then tells whether the answer was used up.
        if (c.ticksLost)
            dialogs().answer(platform::dialogs::Answer::Ok, text(texts::TicksDidNotFit));
        openHistory(0, 0);
        EXPECT_FALSE(dialogs().pending()) << c.name;
        EXPECT_EQ(set().MeasSel, c.marks) << c.name;
        // A freshly opened list starts at row 1, so box and element numbers agree here.
        for (int box = 0; box <= 3; ++box)
            EXPECT_EQ(page().ChkDspSel[box].Value(), c.marks[std::size_t(box)]) << c.name << " box " << box;
        // Written back at once in its own form.
        QByteArray written;
        for (const std::uint8_t mark : c.marks)
            written += mark ? "True\r\n" : "False\r\n";
        EXPECT_EQ(readFile(folder + "/CheckMemory.csv"), written) << c.name;
    }
}

// Only rows in view have boxes.
TEST_F(DataViewListTest, AMarkBelowTheBoxesShowsWhenScrolledTo)
{
    // The sixteen stored lines mark elements 3 and 12, which stand in rows 4 and 13. Their Pmax
    // values are 99 + 3 = 102 and 99 + 12 = 111, hence the combined 213.00.
    storeCustomer("0001", "Alpha", {"roof"});
    const QString folder = historyFolder("0001", "Alpha", 1, "roof");
    writeMeasurements(folder, 15);
    QByteArray stored;
    for (int k = 0; k <= 15; ++k)
        stored += k == 3 || k == 12 ? "True\r\n" : "False\r\n";
    writeFile(folder + "/CheckMemory.csv", stored);
    mainWindow().Show();
    openHistory(0, 0);

    EXPECT_EQ(page().ChkDspSel[3].Value(), CheckBox::Checked);
    EXPECT_EQ(backColour(4), history::SelectedRowBack);
    EXPECT_EQ(set().MeasSel[12], 1);
    // Element 12 is marked in the set, but its row gets its colour only once it is scrolled into
    // view.
    EXPECT_NE(backColour(13), history::SelectedRowBack);
    // The totals still count both marks.
    EXPECT_EQ(set().shownCombined.fields[MeasRecord::Pmax], "213.00");

    // Scrolling writes nothing: the selection file stays gone.
    QFile::remove(folder + "/CheckMemory.csv");
    asHandler([&] { list().setTopRow(5); });
    // TopRow() is read back, not assumed to be the 5 asked for. If it is 5, row 13 has box 13 - 5
    // = 8.
    const int box = 13 - list().TopRow(); // the box beside row 13, element 12
    EXPECT_EQ(page().ChkDspSel[box].Value(), CheckBox::Checked);
    EXPECT_EQ(backColour(13), history::SelectedRowBack);
    EXPECT_FALSE(QFile::exists(folder + "/CheckMemory.csv"));
    // Scrolling gives the boxes new values, and these must not be taken for ticks by the user:
    // there are still exactly two marks.
    EXPECT_EQ(std::count(set().MeasSel.begin(), set().MeasSel.end(), 1), 2);
    // Each box stands level with its row.
    for (int b = 0; b < history::MeasListBoxes; ++b) {
        const CheckBox& check = page().ChkDspSel[b];
        if (!check.Visible())
            continue;
        // CellTop() and CellHeight() describe the current cell, so the row has to be set before
        // they are read.
        list().setRow(list().TopRow() + b);
        const int middle = check.Top() + check.Height() / 2;
        EXPECT_GE(middle, list().Top() + list().CellTop()) << b;
        EXPECT_LE(middle, list().Top() + list().CellTop() + list().CellHeight()) << b;
    }
}

TEST_F(DataViewListTest, AHistoryWithOneMeasurementShowsTwoBoxesAndAll)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurements(historyFolder("0001", "Alpha", 1, "roof"), 1);
    mainWindow().Show();
    openHistory(0, 0);
    // Box 0 belongs to the combined row and box 1 to the single measurement; boxes with no row
    // beside them stay hidden.
    for (int box = 0; box < history::MeasListBoxes; ++box)
        EXPECT_EQ(page().ChkDspSel[box].Visible(), box <= 1) << box;
    EXPECT_TRUE(page().CmdDspAll.Visible());
}

// Set B only when a measurement needs it: not for an empty
// history, whatever was shown before.
TEST_F(DataViewListTest, TheHeaderFollowsTheMeasurementsShown)
{
    // Only the last history opened is checked. Those before it are there to leave the other column
    // set behind.
    struct Road {
        const char* name;
        std::vector<int> historiesOpened; // in turn: 0 roof (empty), 1 north (model I), 2 east (model 1)
        bool columnSetA;
    };
    const Road roads[] = {
        {"a history without measurements", {0}, true},
        {"a model I measurement", {1}, false},
        {"a history without measurements after column set B", {1, 0}, true},
        {"a model 1 measurement after column set B", {1, 2}, true},
    };
    storeCustomer("0001", "Alpha", {"roof", "north", "east"});
    // The model code is the one field that differs between the north and east measurements, so it
    // alone decides the column set.
    writeMeasurement(historyFolder("0001", "Alpha", 2, "north"), measurement(1, 1, "100", {{MeasRecord::ModelCode, "I"}}));
    writeMeasurement(historyFolder("0001", "Alpha", 3, "east"), measurement(1, 1, "100"));
    for (const Road& road : roads) {
        for (const int history : road.historiesOpened)
            openHistory(0, history);
        QStringList expected;
        for (const int number : history::measListHeaders(road.columnSetA))
            expected << text(number);
        EXPECT_EQ(row(0), expected) << road.name;
        EXPECT_EQ(list().FormatString(), history::centredFormat(history::measListBlanks(road.columnSetA))) << road.name;
    }
}

} // namespace
