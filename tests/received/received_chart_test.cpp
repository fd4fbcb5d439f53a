// The received-data chart: ticked curves, the empty frame.
#include "received_support.h"

#include "support/drawing_log.h"

#include <functional>

namespace {

using platform::ui::CheckBox;
using received::ReceivedPage;

// Colours hold blue in the high byte and red in the low one, so 0xFF0000 is blue.
constexpr std::uint32_t Grey = 0xE0E0E0, Blue = 0xFF0000, Red = 0x0000FF;

// Charts are checked by counting lines of one colour: grey for the grid, blue for the curves that
// are always drawn, red for those the P-V box adds.
class ReceivedChartTest : public ReceivedTest {
protected:
    void SetUp() override
    {
        ReceivedTest::SetUp();
        storeCustomer("0001", "Tanaka", {"Roof"});
    }
    // Returns the live drawing, so a count or revision needed for a later comparison has to be
    // copied before the next press.
    const platform::draw::Drawing& chart() { return receivedPage().Pic[3].drawing(); }
    void press(int index)
    {
        asHandler([&] { receivedPage().CmdDataView_Click(index); });
    }
    int lines(std::uint32_t colour) { return int(polylinesIn(chart(), colour).size()); }
    QStringList chartTexts() { return printedTexts(chart()); }
};

TEST_F(ReceivedChartTest, ShowDrawsTheTickedRecordsWithTheirOwnScale)
{
    writeReceivedMeasurements(3);
    enterReceived("0001");
    press(ReceivedPage::ShowCurves);
    EXPECT_TRUE(chart().commands().empty()); // nothing ticked
    tickReceived(0);
    tickReceived(2);
    ASSERT_TRUE(received().ticked(0) && received().ticked(2));
    press(ReceivedPage::ShowCurves);
    EXPECT_EQ(lines(Blue), 2);
    EXPECT_EQ(lines(Red), 0);
    // The grid has one line more than it has divisions: ten voltage divisions give 11 lines, and
    // the current side gives another 11.
    EXPECT_EQ(lines(Grey), 22);
    EXPECT_FALSE(chartTexts().contains("(W)"));
    // Tops are whole numbers without the decimal point: 7.2 A is 720 in hundredths, rounded up to
    // the next hundred, 800.
    EXPECT_EQ(program().plot.ForwardScale.CurrentTop, 800); // 7.2 A
    // The width is the voltage top, 400, with a margin of 57 on both sides: 514 in all.
    EXPECT_EQ(chart().ScaleWidth(), 400 + 2 * 57);
    EXPECT_EQ(chart().ScaleHeight(), 800 + 2 * 143);
    EXPECT_EQ(program().plot.MeasScale.CurrentTop, 0);      // the history's charts keep theirs

    asHandler([&] { receivedPage().ChkPV_VIEW_FWD.setValue(CheckBox::Checked); });
    EXPECT_EQ(lines(Red), 2); // the box redraws the curves on show at once
    EXPECT_EQ(lines(Blue), 2);
    EXPECT_TRUE(chartTexts().contains("(W)"));

    reloadReceived(); // a rebuilt list starts with an empty chart
    EXPECT_TRUE(chart().commands().empty());
    EXPECT_TRUE(dialogs().log().empty());
}

// Both ways; any other chart is left alone.
TEST_F(ReceivedChartTest, ThePvBoxRedrawsTheCurvesOnShowAtOnce)
{
    struct Road {
        const char* name;
        std::function<void()> before;
        int red, blue; // lines after the box is ticked
        // Line counts can't tell an untouched empty chart from one drawn again as empty, so the
        // drawing's revision is compared too.
        bool redrawn;
    };
    writeReceivedMeasurements(2);
    const Road roads[] = {
        {"curves on show", [&] { press(ReceivedPage::ShowCurves); }, 2, 2, true},
        {"the frame of the current record",
         [&] {
             // With a current record set, Clear draws a frame without curves, and the box must not
             // add any to it.
             received().ForwardCur = 0;
             press(ReceivedPage::ClearCurves);
         },
         0, 0, false},
        {"a cleared chart", [&] { press(ReceivedPage::ClearCurves); }, 0, 0, false},
        {"curves, then the list rebuilt",
         [&] {
             press(ReceivedPage::ShowCurves);
             reloadReceived();
             // The records are ticked again after the rebuild to show that ticks alone don't bring
             // on a redraw. Curves must be on show.
             tickReceived(0);
             tickReceived(1);
         },
         0, 0, false},
    };
    for (const Road& road : roads) {
        enterReceived("0001");
        tickReceived(0);
        tickReceived(1);
        // The box is still ticked from the road before. Unticking it first makes the later tick a
        // real change.
        asHandler([&] { receivedPage().ChkPV_VIEW_FWD.setValue(CheckBox::Unchecked); });
        road.before();
        // Taken after the road's own drawing, so that only the box can change it.
        const std::uint64_t drawn = chart().revision();
        asHandler([&] { receivedPage().ChkPV_VIEW_FWD.setValue(CheckBox::Checked); });
        EXPECT_EQ(lines(Red), road.red) << road.name;
        EXPECT_EQ(lines(Blue), road.blue) << road.name;
        EXPECT_EQ(chart().revision() != drawn, road.redrawn) << road.name;
        if (road.redrawn) {
            asHandler([&] { receivedPage().ChkPV_VIEW_FWD.setValue(CheckBox::Unchecked); });
            EXPECT_EQ(lines(Red), 0) << road.name;
            EXPECT_FALSE(chartTexts().contains("(W)")) << road.name;
        }
    }
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(ReceivedChartTest, ClearDrawsTheEmptyFrameOfTheCurrentRecordUnclipped)
{
    MeasRecord high = measurement(2, 1, "101");
    // One point at 61.2 raises this record's maximum, so its frame differs clearly from that of
    // the ticked record.
    high.setPoint(MeasRecord::RowCurrent, 3, "61.2");
    writeReceived(measurement(1, 1, "100"));
    writeReceived(high);
    enterReceived("0001");
    tickReceived(0);
    press(ReceivedPage::ClearCurves);
    EXPECT_TRUE(chart().commands().empty()); // no current record

    // The current record is the second while the first is ticked, so the frame's scale shows which
    // of the two Clear follows.
    received().ForwardCur = 1;
    press(ReceivedPage::ClearCurves);
    // Six voltage divisions need 7 lines, and the current side keeps its 11.
    EXPECT_EQ(lines(Grey), 11 + 7);
    EXPECT_EQ(lines(Blue) + lines(Red), 0);
    EXPECT_TRUE(chartTexts().contains("(W)")); // whatever the P-V box says
    const plot::PlotScale& scale = program().plot.ForwardScale;
    EXPECT_EQ(scale.VoltageDivisions, 6);
    EXPECT_EQ(scale.CurrentMax, 61.2);
    EXPECT_EQ(scale.CurrentFormat, "0.0");
    // 61.2 is 612 in tenths, matching the format "0.0", and is rounded up to the next ten: 620,
    // printed as 62.0.
    EXPECT_EQ(scale.CurrentTop, 620);
    EXPECT_EQ(scale.VoltageTop, 380);
    EXPECT_EQ(chartTexts()[20], "62.0");
    EXPECT_EQ(chart().ScaleWidth(), 380 + 2 * 54);
    EXPECT_EQ(chart().ScaleHeight(), 620 + 2 * 111);

    press(ReceivedPage::ShowCurves); // back to tops in hundreds and ten voltage divisions, clipped
    EXPECT_EQ(scale.VoltageDivisions, 10);
    // Only the ticked first record counts here, so the 61.2 of the current one no longer sets the
    // top.
    EXPECT_EQ(scale.CurrentTop, 800);

    // A current record past the list counts as none.
    received().ForwardCur = received().ForwardCount;
    // With two records the valid positions are 0 and 1. Position 2 must empty the chart, curves
    // included, and not read past the list.
    press(ReceivedPage::ClearCurves);
    EXPECT_TRUE(chart().commands().empty());
    EXPECT_TRUE(dialogs().log().empty());
}

} // namespace
