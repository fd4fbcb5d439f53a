/*
 * Follows a tick from its check box to the places that must agree with it: the marks in the
 * history set, the totals lines in MeasData.csv, CheckMemory.csv, the row colours and the combined
 * row. Most tests write measurements into one roof history, open it, tick and compare. Others
 * disturb the files between ticks, with a second program, a memory of the wrong length, a missing
 * folder or a full disk, and check what is kept and what the user is told. The last ones cover
 * scrolled boxes, the kept mouse position and a scroll-bar drag.
 */
#include "data_view_support.h"

#include "support/file_size_limit.h"
#include "text/core/text_numbers.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

using platform::dialogs::Answer;
using platform::ui::CheckBox;

class DataViewSelectionTest : public DataViewTest {
protected:
    // The customer is stored after the base set-up, which makes the data folder and the window
    // that this needs. Measurements are left to each test, which has to write them before opening
    // the history.
    void SetUp() override
    {
        DataViewTest::SetUp();
        storeCustomer("0001", "Alpha", {"roof"});
        mainWindow().Show();
    }
    QString folder() const { return historyFolder("0001", "Alpha", 1, "roof"); }
    // Lines three to five of MeasData.csv. Splitting at '\n' leaves the '\r' on each line, so the
    // joined text ends in '\r' without a '\n', and the expected strings do too.
    QByteArray totalsLines()
    {
        return readFile(folder() + "/MeasData.csv").split('\n').mid(2, 3).join('\n');
    }
};

TEST_F(DataViewSelectionTest, ATickRewritesTheTotalsTheSelectionFileAndTheCombinedRow)
{
    writeMeasurements(folder(), 3); // Pmax 100, 101, 102
    openHistory(0, 0);
    // Element 2 has Pmax 101. The file holds it as 101.00, the combined row shows 101.
    tick(2); // element 2, row 3
    EXPECT_EQ(set().MeasSel, (std::vector<std::uint8_t>{0, 0, 1, 0}));
    EXPECT_EQ(totalsLines(), "SEL_OK,101.00\r\nSEL_OK,380.0\r\nSEL_OK,7.200\r");
    EXPECT_EQ(readFile(folder() + "/CheckMemory.csv"), "False\r\nFalse\r\nTrue\r\nFalse\r\n");
    EXPECT_EQ(row(1).mid(6, 3), (QStringList{"101", "380.0", "7.200"}));
    EXPECT_EQ(backColour(3), history::SelectedRowBack);

    // Elements 2 and 3 give 101 + 102 = 203 and 7.2 + 7.2 = 14.4, while Voc stays at 380.0.
    tick(3);
    // Pm and Isc add up, Voc is the mean.
    EXPECT_EQ(totalsLines(), "SEL_OK,203.00\r\nSEL_OK,380.0\r\nSEL_OK,14.400\r");

    // The combined row's box marks it, keeps its colour; totals run.
    tick(0);
    EXPECT_EQ(readFile(folder() + "/CheckMemory.csv"), "True\r\nFalse\r\nTrue\r\nTrue\r\n");
    EXPECT_EQ(backColour(1), history::CombinedRowBack);

    // Box 0 is not unticked here. The combined row's own mark adds no measurement, so the three
    // totals lines end up empty and the row goes back to dashes.
    tick(2, CheckBox::Unchecked);
    tick(3, CheckBox::Unchecked);
    EXPECT_EQ(totalsLines(), "\r\n\r\n\r");
    EXPECT_EQ(backColour(3), history::PlainRowBack);
    EXPECT_EQ(row(1)[6], "--");
    EXPECT_TRUE(dialogs().texts().isEmpty());
}

// Another program on the history ticks between our ticks:
// boxes, rows and totals here show its ticks and unticks.
TEST_F(DataViewSelectionTest, AnotherProgramsTicksShowHereAtTheNextTick)
{
    writeMeasurements(folder(), 3); // Pmax 100, 101, 102
    openHistory(0, 0);
    // Loaded before our first tick, so its own set does not know of element 1. Its write must
    // still keep that tick, or the third tick would not find all three: 100 + 101 + 102 = 303.
    ProgramOnHistory other(folder(), program().customers.CurArray);
    tick(1);
    other.tick(2);
    tick(3);
    EXPECT_EQ(set().MeasSel, (std::vector<std::uint8_t>{0, 1, 1, 1}));
    EXPECT_EQ(page().ChkDspSel[2].Value(), CheckBox::Checked);
    EXPECT_EQ(backColour(3), history::SelectedRowBack);
    EXPECT_TRUE(totalsLines().startsWith("SEL_OK,303.00\r"));
    EXPECT_EQ(row(1)[6], "303");

    // An untick must come across too. It shows here only after our next tick, for which the
    // combined row's box is used because it changes no total itself: 101 + 102 = 203 remains.
    other.tick(1, false);
    tick(0);
    EXPECT_EQ(set().MeasSel, (std::vector<std::uint8_t>{1, 0, 1, 1}));
    EXPECT_EQ(page().ChkDspSel[1].Value(), CheckBox::Unchecked);
    EXPECT_EQ(backColour(2), history::PlainRowBack);
    EXPECT_EQ(readFile(folder() + "/CheckMemory.csv"), "True\r\nFalse\r\nTrue\r\nTrue\r\n");
    EXPECT_EQ(row(1)[6], "203");
}

// A memory written for other files (another line count)
// cannot be placed: the ticks here stay, and the user is told.
TEST_F(DataViewSelectionTest, AMemoryThatFitsNoListingIsToldAndKeepsTheTicksHere)
{
    writeMeasurements(folder(), 3);
    openHistory(0, 0);
    tick(1);
    const QString memory = folder() + "/CheckMemory.csv";
    // Two lines, where this history needs four: the combined row and three measurements.
    writeFile(memory, "True\r\nTrue\r\n");
    dialogs().answer(Answer::Ok, text(texts::TicksDidNotFit));
    tick(3);
    EXPECT_FALSE(dialogs().pending());
    // The box ends with the path of the selection file on a line of its own, in the platform's own
    // separators.
    EXPECT_TRUE(dialogs().texts().last().endsWith('\n' + QDir::toNativeSeparators(memory)));
    EXPECT_EQ(set().MeasSel, (std::vector<std::uint8_t>{0, 1, 0, 1}));
    EXPECT_EQ(readFile(memory), "False\r\nTrue\r\nFalse\r\nTrue\r\n");
    // The tick before has written a file of the right length, so this one reads it without a
    // second box.
    tick(2);
    EXPECT_EQ(dialogs().texts().size(), 1);
}

// An unreadable "MeasData.csv" gives one box per totals run:
// one at load, one more for "All".
TEST_F(DataViewSelectionTest, AllPaintsEveryRowAndRunsTheTotalsOnce)
{
    // Thirty measurements give 31 elements and more work for "All" than a single tick. If the
    // totals ran once for each row, there would be far more boxes than the one answer queued.
    writeMeasurements(folder(), 30);
    asHandler([&] {
        page().DataViewDisplayInitial();
        page().CmbCodeName[0].setListIndex(0);
    });
    QFile::remove(folder() + "/MeasData.csv");
    // A folder under the file's name keeps the file from being read or written. It is put there
    // after the customer is chosen and before the history is, which is why openHistory() cannot be
    // used here.
    QDir().mkpath(folder() + "/MeasData.csv");
    dialogs().answer(Answer::Ok, "MeasData.csv");
    asHandler([&] { page().CmbHistorySel[0].setListIndex(0); });
    dialogs().answer(Answer::Ok, "MeasData.csv");
    asHandler([&] { page().CmdDspAll_Click(); });
    EXPECT_FALSE(dialogs().pending());
    EXPECT_TRUE(dialogs().unexpected().isEmpty());

    EXPECT_EQ(std::count(set().MeasSel.begin(), set().MeasSel.end(), 1), 31);
    for (int r = 2; r <= 31; ++r)
        EXPECT_EQ(backColour(r), history::SelectedRowBack) << r;
    EXPECT_EQ(backColour(1), history::CombinedRowBack);
    // Boxes without a row must stay unchecked, even though everything is selected.
    for (int box = 0; box < history::MeasListBoxes; ++box)
        EXPECT_EQ(page().ChkDspSel[box].Value(), page().ChkDspSel[box].Visible() ? CheckBox::Checked : CheckBox::Unchecked);

    // Everything selected: "All" clears.
    dialogs().answer(Answer::Ok, "MeasData.csv");
    asHandler([&] { page().CmdDspAll_Click(); });
    EXPECT_EQ(std::count(set().MeasSel.begin(), set().MeasSel.end(), 0), 31);
    EXPECT_EQ(backColour(31), history::PlainRowBack);
}

// "All" clears only when each element is marked, the combined row included. With lines False,
// True, True it therefore selects, and gives 1, 1, 1.
TEST_F(DataViewSelectionTest, AllSelectsWhenOnlyTheCombinedRowIsUnmarked)
{
    writeMeasurements(folder(), 2);
    writeFile(folder() + "/CheckMemory.csv", "False\r\nTrue\r\nTrue\r\n");
    openHistory(0, 0);
    asHandler([&] { page().CmdDspAll_Click(); });
    EXPECT_EQ(set().MeasSel, (std::vector<std::uint8_t>{1, 1, 1}));
}

// Ticks still combine after the folder is gone.
TEST_F(DataViewSelectionTest, ATickAfterTheHistoryFolderVanishedWritesNothing)
{
    writeMeasurements(folder(), 2);
    openHistory(0, 0);
    // The history stays loaded in memory, so the tick can still be combined: element 1 alone gives
    // 100. The folder must not come back through a write.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    tick(1);
    EXPECT_FALSE(QFileInfo::exists(folder()));
    EXPECT_EQ(row(1)[6], "100");
    EXPECT_TRUE(dialogs().texts().isEmpty());
}

// The box names the first file; both files stay.
TEST_F(DataViewSelectionTest, ATickOnAFullDiskShowsOneBoxSayingWhy)
{
    writeMeasurements(folder(), 2);
    openHistory(0, 0);
    const QByteArray totals = readFile(folder() + "/MeasData.csv");
    const QByteArray selection = readFile(folder() + "/CheckMemory.csv");
    dialogs().answer(Answer::Ok, "ERROR No:61");
    {
        // The inner block ends the life of `full` straight after the tick, before the files are
        // compared.
        const FileSizeLimit full(3);
        tick(1);
    }
    EXPECT_EQ(dialogs().texts(), QStringList{"ERROR No:61 Disk full: " + folder()
                                             + "/MeasData.csv\nThe disk is full. Free some space on it, then try again."});
    EXPECT_TRUE(dialogs().unexpected().isEmpty());
    EXPECT_EQ(readFile(folder() + "/MeasData.csv"), totals);
    EXPECT_EQ(readFile(folder() + "/CheckMemory.csv"), selection);
}

// Marks follow the rows, however the list is scrolled.
TEST_F(DataViewSelectionTest, ScrolledBoxesMarkTheRowsBesideThem)
{
    writeMeasurements(folder(), 20);
    openHistory(0, 0);
    asHandler([&] { list().setTopRow(10); });
    // Read back, as the grid decides which row ends up on top. With 10 on top, box 1 is beside row
    // 11, which shows element 10.
    const int top = list().TopRow();
    tick(1); // beside row top + 1
    EXPECT_EQ(set().MeasSel[std::size_t(top)], 1);
    EXPECT_EQ(backColour(top + 1), history::SelectedRowBack);
    // Back at top row 1 a box has the number of its element again, so only the box numbered `top`
    // may be checked.
    asHandler([&] { list().setTopRow(1); });
    for (int box = 0; box < history::MeasListBoxes; ++box)
        EXPECT_EQ(page().ChkDspSel[box].Value(), box == top ? CheckBox::Checked : CheckBox::Unchecked) << box;
}

} // namespace

namespace {

// The editor finds its column from the last mouse position.
TEST_F(DataViewSelectionTest, TheMousePositionIsKeptRoundedHalfToEven)
{
    // Two halves are needed to tell the rules apart: rounding half up would make 10.5 into 11, and
    // cutting off would make 11.5 into 11.
    asHandler([&] { page().MfgMeasList_MouseMove(0, 0, 10.5f, 11.5f); });
    EXPECT_EQ(set().MeasMouseX, 10);
    EXPECT_EQ(set().MeasMouseY, 12);
}

} // namespace

namespace {

// The boxes follow a scroll-bar drag without ending it.
TEST_F(DataViewSelectionTest, DraggingTheScrollBarScrollsAllTheWay)
{
    writeMeasurements(folder(), 60);
    enterDataView("0001");
    ASSERT_EQ(set().MeasCount, 60);
    // The scroll bar belongs to the Qt widget behind the grid, so the test reaches below the
    // grid's own interface; the cast gives null if that widget is no scroll area.
    auto* area = qobject_cast<QAbstractScrollArea*>(list().widget());
    ASSERT_TRUE(area);
    QScrollBar* bar = area->verticalScrollBar();
    // QScrollBar keeps its own initStyleOption() protected, so the option is filled by hand. The
    // style works out the thumb's place from these values, and the press must land on the thumb to
    // start a drag.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    QPoint at = thumb.center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    for (int step = 0; step < 8; ++step) {
        at.ry() += 6;
        // A move changes no button but has the left one held, which is what makes the bar treat it
        // as a drag.
        QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        // Lets the page react between moves, as it would under a real drag. Eight steps of 6
        // pixels make 48 in all.
        QTest::qWait(1);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    // A drag broken off by the moving boxes would leave the list near its first rows.
    EXPECT_GT(list().TopRow(), 6);
}

} // namespace
