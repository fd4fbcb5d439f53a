/*
 * Drives the chart of the data-view page as a user would and checks what was drawn. A test stores
 * a customer with one history, opens it, ticks boxes and presses ShowCurves; the drawing is then
 * searched for polylines by colour, blue for current and red for power. Box 0 is the combined row
 * and box k the k-th measurement. Some tests alter the loaded set between opening and pressing, so
 * open must come first.
 */
#include "data_view_support.h"

#include "support/drawing_log.h"
#include "text/core/text_numbers.h"

namespace {

using history::DataViewPage;
using platform::ui::CheckBox;

// Colours are held as 0xBBGGRR, so the high byte is blue.
constexpr std::uint32_t Blue = 0xFF0000, Red = 0x0000FF;

class DataViewChartTest : public DataViewTest {
protected:
    // Must name the same customer and history as open stores, or the measurements land where the
    // page does not look.
    QString folder() const { return historyFolder("0001", "Alpha", 1, "roof"); }
    const platform::draw::Drawing& chart() { return page().Pic[2].drawing(); }
    void press(int index)
    {
        asHandler([&] { page().CmdDataView_Click(index); });
    }
    int curves(std::uint32_t colour) { return int(polylinesIn(chart(), colour).size()); }
    QStringList chartTexts() { return printedTexts(chart()); }
    // Customer 0001, history 1, on the data-view page.
    void open(const std::vector<MeasRecord>& records)
    {
        // The customer comes first, then the files in its history folder, and the page last,
        // because opening reads what is on disk by then.
        storeCustomer("0001", "Alpha", {"roof"});
        for (const MeasRecord& record : records)
            writeMeasurement(folder(), record);
        openHistory(0, 0);
    }
};

TEST_F(DataViewChartTest, ShowDrawsTheTickedCurvesUnderTheViewNameAndTicksAloneRedrawNothing)
{
    open({measurement(1, 1, "100"), measurement(2, 1, "101"), measurement(3, 1, "102")});
    EXPECT_TRUE(chart().commands().empty());
    tick(1);
    tick(3);
    EXPECT_TRUE(chart().commands().empty()); // ticking draws nothing
    press(DataViewPage::ShowCurves);
    EXPECT_EQ(page().LblMeasType.Caption(), text(texts::ViewNameMeasured));
    EXPECT_EQ(curves(Blue), 2);
    EXPECT_EQ(curves(Red), 0);
    // 380 V, 7.2 A: 400 x 800 units; margins 1/7 and 1/5.6.
    EXPECT_EQ(chart().ScaleWidth(), 400 + 2 * 57);
    // 400 / 7 rounds to 57 and 800 / 5.6 to 143, with one margin on each side of the curve area.
    EXPECT_EQ(chart().ScaleHeight(), 800 + 2 * 143);
    EXPECT_FALSE(chartTexts().contains("(W)"));
    EXPECT_TRUE(chartTexts().contains(text(texts::ChartTitle)));

    // An unchanged revision shows that nothing was drawn in between; the tick of box 2 has to wait
    // for the next redraw.
    const std::uint64_t drawn = page().Pic[2].drawing().revision();
    tick(2);
    for (const int other : {2, 4, 6})
        press(other);
    EXPECT_EQ(chart().revision(), drawn);

    // P-V on: redrawn at once, red curves, powers, "(W)".
    asHandler([&] { page().ChkPV_VIEW.setValue(CheckBox::Checked); });
    // The third curve is the one ticked after the last Show: a redraw takes the ticks as they are
    // now.
    EXPECT_EQ(curves(Blue), 3);
    EXPECT_EQ(curves(Red), 3);
    EXPECT_TRUE(chartTexts().contains("(W)"));

    // A change of view redraws under its name.
    asHandler([&] { page().SSTab3.setTab(history::Normalised); });
    ASSERT_EQ(page().SSTab3.Tab(), history::Normalised);
    EXPECT_EQ(page().LblMeasType.Caption(), text(texts::ViewNameNormalised));
    EXPECT_EQ(curves(Blue), 3);
    asHandler([&] { page().SSTab3.setTab(history::Standard); });
    ASSERT_EQ(page().SSTab3.Tab(), history::Standard);
    EXPECT_EQ(page().LblMeasType.Caption(), text(texts::ViewNameStc));

    press(DataViewPage::ClearCurves);
    EXPECT_TRUE(chart().commands().empty());
    EXPECT_EQ(page().LblMeasType.Caption(), "");
    asHandler([&] { page().ChkPV_VIEW.setValue(CheckBox::Unchecked); });
    EXPECT_TRUE(chart().commands().empty()); // a cleared chart stays so
    asHandler([&] { page().ChkPV_VIEW.setValue(CheckBox::Checked); });
    asHandler([&] { page().SSTab3.setTab(history::Measured); });
    // P-V on, together with a change of view, brings the curves back without a press of Show.
    EXPECT_EQ(curves(Blue), 3);

    // A history chosen again starts empty.
    storeCustomer("0002", "Beta", {"none"});
    openHistory(0, 0);
    EXPECT_TRUE(chart().commands().empty());
    EXPECT_EQ(page().LblMeasType.Caption(), "");
    press(DataViewPage::ShowCurves);
    // No box was ticked since the history was reopened: the ticks come back with it.
    EXPECT_EQ(curves(Blue), 3);
    asHandler([&] { page().CmbCodeName[0].setListIndex(1); });
    EXPECT_TRUE(chart().commands().empty());
    EXPECT_EQ(page().LblMeasType.Caption(), "");
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(DataViewChartTest, TheCombinedRowIsChartedUnclippedOnlyBesideMeasurements)
{
    open({measurement(1, 1, "100"), measurement(2, 1, "101")});
    tick(0);
    press(DataViewPage::ShowCurves);
    EXPECT_TRUE(chart().commands().empty());
    EXPECT_EQ(page().LblMeasType.Caption(), "");

    tick(1);
    // A combined current past one measurement's range sets the axis.
    set().shownCombined.current[5] = 75;
    press(DataViewPage::ShowCurves);
    EXPECT_EQ(curves(Blue), 2);
    // 75 A is past the 60 A limit that the next test checks for measured currents, so the combined
    // curve is not held to it.
    EXPECT_EQ(program().plot.MeasScale.CurrentMax, 75);
}

TEST_F(DataViewChartTest, MeasuredCurrentsOutsideZeroToSixtyAreChartedAsZero)
{
    open({measurement(1, 1, "100")});
    MeasRecord& odd = set().measurements[0].record;
    odd.setPoint(MeasRecord::RowCurrent, 0, "61.2");
    odd.setPoint(MeasRecord::RowCurrent, 1, "-0.05");
    odd.setPoint(MeasRecord::RowCurrent, 2, "59.99");
    tick(1);
    asHandler([&] { page().ChkPV_VIEW.setValue(CheckBox::Checked); });
    press(DataViewPage::ShowCurves);
    const plot::PlotScale& scale = program().plot.MeasScale;
    // 61.2 and -0.05 enter the scale as 0, which leaves 59.99 as the greatest current and 0 as the
    // least. The record itself keeps its texts, as the last two checks show.
    EXPECT_EQ(scale.CurrentMax, 59.99);
    EXPECT_EQ(scale.CurrentMin, 0);
    EXPECT_EQ(set().measurements[0].record.point(MeasRecord::RowCurrent, 0), "61.2");
    EXPECT_EQ(set().measurements[0].record.point(MeasRecord::RowCurrent, 1), "-0.05");
}

TEST_F(DataViewChartTest, CurvesWithNothingToScaleGiveAFrameFromZeroToOne)
{
    // One record has no points, the other has voltages but zero current throughout, so neither
    // gives a range for current or power.
    MeasRecord empty = measurement(1, 1, "100", {{MeasRecord::Version, "99"}, {MeasRecord::PointTotal, "0"}});
    MeasRecord flat = measurement(2, 1, "100");
    for (int p = 0; p < MeasRecord::ClassicPoints; ++p)
        flat.setPoint(MeasRecord::RowCurrent, p, "0");
    open({empty, flat});
    asHandler([&] { page().ChkPV_VIEW.setValue(CheckBox::Checked); });
    for (const int box : {1, 2}) {
        // 3 - box is the other record, unticked so that each is charted alone.
        tick(3 - box, CheckBox::Unchecked);
        tick(box);
        press(DataViewPage::ShowCurves);
        EXPECT_TRUE(dialogs().log().empty()) << box;
        const QStringList texts = chartTexts();
        // Stops the test before texts 20 and 21 are read from a list that is too short.
        ASSERT_GE(texts.size(), 22) << box;
        EXPECT_EQ(texts[0], "0.00") << box;
        EXPECT_EQ(texts[20], "1.00") << box; // the current's top
        EXPECT_EQ(texts[21], "1.00") << box; // the power's
    }
}

TEST_F(DataViewChartTest, AValueBeyondTheScaleEndsInOneBoxWithTheChartText)
{
    MeasRecord huge = measurement(1, 1, "100");
    huge.setPoint(MeasRecord::RowVoltage, 4, "1E12");
    open({huge, measurement(2, 1, "101")});
    tick(1);
    tick(2);
    // Set before the press, since the box opens while the handler runs.
    dialogs().answer(platform::dialogs::Answer::Ok, text(texts::ChartErrorTail));
    press(DataViewPage::ShowCurves);
    // Two curves are ticked, yet the error ends in a single box, and the view's name is shown all
    // the same.
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].title, "CmdDataView_Click");
    EXPECT_TRUE(dialogs().log()[0].text.startsWith("ERROR No:6 "));
    EXPECT_TRUE(dialogs().log()[0].text.endsWith(' ' + text(texts::ChartErrorTail)));
    EXPECT_EQ(page().LblMeasType.Caption(), text(texts::ViewNameMeasured));
}

TEST_F(DataViewChartTest, TheCombinedCurveOfLongMeasurementsIsDrawn)
{
    std::vector<MeasRecord> records;
    for (int k = 1; k <= 2; ++k) {
        MeasRecord record = measurement(k, 1, "100", {{MeasRecord::Version, "99"}, {MeasRecord::PointTotal, "300"}});
        for (int p = 0; p < 300; ++p) {
            // Dividing by 299 puts the last of the 300 points at exactly 380 V and 0 A.
            record.setPoint(MeasRecord::RowVoltage, p, platform::numbers::fixed(380.0 * p / 299, 1));
            record.setPoint(MeasRecord::RowCurrent, p, platform::numbers::fixed(7.2 * (299 - p) / 299, 3));
        }
        records.push_back(record);
    }
    open(records);
    for (const int box : {0, 1, 2})
        tick(box);
    // An empty combined curve would make the point count below meaningless.
    ASSERT_GT(set().shownCombined.voltage.size(), 1u);
    press(DataViewPage::ShowCurves);
    // The combined row and two measurements; the combined curve is drawn first, hence index 0
    // below.
    EXPECT_EQ(curves(Blue), 3);
    // Its own points, after the lead-in from the current axis.
    EXPECT_EQ(polylinesIn(chart(), Blue)[0]->points.size(), set().shownCombined.voltage.size() + 1);
}

} // namespace
