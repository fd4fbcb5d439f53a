// The report preview's measurement table.
#include "report_window_support.h"

#include "text/core/text_numbers.h"

namespace {

using platform::ui::CheckBox;
using report::FrmReport;
using R = instrument::MeasRecord;

// Checks what the ten-row table of the preview shows for the marked records, and what follows from
// them: swatches, chart curves, scroll bar and instrument line. Marked records are listed with the
// combined row first, and their place in that list, not their measurement number, picks the
// colours. The table shows a window on the list that starts at ReportTopRow, while the chart draws
// the whole list. Tests enter records, change boxes of the data view or the texts, and then open
// the preview, which takes up those settings. Expected codes come from building the same
// measurement again.
QString codeOf(int k) { return DataViewTest::measurement(k, 1, "0")[R::Code]; }

class FrmReportTableTest : public ReportWindowTest {
protected:
    // Finds the largest x among the lines of one colour, in chart coordinates; the result is 0
    // when nothing is drawn in that colour. It lets a test tell which record a curve belongs to.
    double rightEnd(std::uint32_t colour)
    {
        const auto lines = polylinesIn(chart(), colour);
        double right = 0;
        for (const auto* line : lines)
            for (const QPointF& p : line->points)
                right = std::max(right, p.x());
        return right;
    }
};

// The fields replace the defaults of a measurement, and only the listed cells are compared, each
// named by a pointer to its column in the window.
struct RowCase {
    const char* name;
    ReportWindowTest::Fields fields;
    std::vector<std::pair<ReportWindowTest::Column, QString>> cells; // with texts "TN"
};

// One measurement per case: case r fills row r.
TEST_F(FrmReportTableTest, EachRowShowsItsRecordInThePatternsOfItsVersionAndInstrument)
{
    // The same kind of value is written differently by case: 300.06 V becomes 300.1 with model 2
    // and 300.6 V becomes 301 with model 6, while 7.26 A becomes 7.3 there. Values that do not
    // apply show dashes. In the judgement cells the two percentages can drop out singly, as in
    // 95/--, and a JudgeType of 2 blanks them all. Result 3 gives text 582, and soiling 1 and 2
    // give texts 511 and 512.
    const RowCase cases[] = {
        {"version 8.5, model 2",
         {{R::Version, "8.5"}, {R::ModelCode, "2"}, {R::Pmax, "123.6"}, {R::Voc, "380.04"}, {R::Vpm, "300.06"},
          {R::Isc, "7.2"}, {R::Ipm, "6.5"}, {R::Rs, "0.45"}, {R::AirTemp, "25"}, {R::Soiling, "1"}, {R::Tilt, "30"}},
         {{&FrmReport::LblPm, "124"},
          {&FrmReport::LblVoc, "380.0"},
          {&FrmReport::LblVpm, "300.1"},
          {&FrmReport::LblIsc, "7.200"},
          {&FrmReport::LblIpm, "6.500"},
          {&FrmReport::LblOhm, "--"},
          {&FrmReport::LblOutT, "25"},
          {&FrmReport::LblDust, "T511"},
          {&FrmReport::LblDeg, "30"}}},
        {"version 7.9, model 6",
         {{R::Version, "7.9"}, {R::ModelCode, "6"}, {R::Voc, "380.4"}, {R::Vpm, "300.6"}, {R::Isc, "7.26"},
          {R::Ipm, "6.54"}, {R::AirTemp, "25"}, {R::Soiling, "1"}, {R::Tilt, "30"}},
         {{&FrmReport::LblVoc, "380"},
          {&FrmReport::LblVpm, "301"},
          {&FrmReport::LblIsc, "7.3"},
          {&FrmReport::LblIpm, "6.5"},
          {&FrmReport::LblOutT, "--"},
          {&FrmReport::LblDust, "--"},
          {&FrmReport::LblDeg, "--"},
          {&FrmReport::LblOhm, "--"}}},
        {"version 8.3, model B",
         {{R::Version, "8.3"}, {R::ModelCode, "B"}, {R::JudgeType, "1"}, {R::Rating, "3.5"}, {R::JudgePct1, "95"},
          {R::JudgePct2, "90"}, {R::JudgeResult, "1"}, {R::AirTemp, "25"}, {R::Soiling, "2"}, {R::Tilt, "30"}},
         {{&FrmReport::LblCapa, "--"},
          {&FrmReport::LblDataMeas, "--/--"},
          {&FrmReport::LblDataJudge, "--"},
          {&FrmReport::LblOutT, "--"},
          {&FrmReport::LblDust, "--"},
          {&FrmReport::LblDeg, "--"}}},
        {"version 8.4, model B",
         {{R::Version, "8.4"}, {R::ModelCode, "B"}, {R::JudgeType, "1"}, {R::Rating, "3.5"}, {R::JudgePct1, "95"},
          {R::JudgePct2, "90"}, {R::JudgeResult, "2"}},
         {{&FrmReport::LblCapa, "3.5"}, {&FrmReport::LblDataMeas, "95/--"}, {&FrmReport::LblDataJudge, "--"}}},
        {"version 8.6, model 0, judged",
         {{R::ModelCode, "0"}, {R::JudgeType, "1"}, {R::Rating, "4.0"}, {R::JudgePct1, "98"}, {R::JudgePct2, "97"},
          {R::JudgeResult, "3"}, {R::Rs, "0.45"}, {R::Soiling, "2"}, {R::Tilt, "15"}, {R::Position, "P-5"},
          {R::FillFactor, "0.71"}, {R::CellTemp, "41"}, {R::Irradiance, "812"}},
         {{&FrmReport::LblDate, "25/06/30"},
          {&FrmReport::LblTime, "10:05:00"},
          {&FrmReport::LblCode, codeOf(5)},
          {&FrmReport::LblPoint, "P-5"},
          {&FrmReport::LblFF, "0.71"},
          {&FrmReport::LblCellT, "41"},
          {&FrmReport::LblE, "812"},
          {&FrmReport::LblOhm, "0.45"},
          {&FrmReport::LblDust, "T512"},
          {&FrmReport::LblDeg, "15"},
          {&FrmReport::LblCapa, "4.0"},
          {&FrmReport::LblDataMeas, "98/97"},
          {&FrmReport::LblDataJudge, "T582"}}},
        {"no judgement",
         {{R::JudgeType, "2"}, {R::Rating, "4.0"}, {R::JudgePct1, "98"}, {R::JudgePct2, "97"}, {R::JudgeResult, "1"}},
         {{&FrmReport::LblCapa, "--"}, {&FrmReport::LblDataMeas, "--/--"}, {&FrmReport::LblDataJudge, "--"}}},
    };
    Records records;
    std::vector<int> marked;
    for (const RowCase& c : cases) {
        // Numbered from 1, as mark 0 would mean the combined row; table row r therefore shows
        // measurement r + 1.
        const int k = int(records.size()) + 1;
        // 100 is the power unless the case sets Pmax itself, as the first one does with 123.6.
        records.push_back(measurement(k, 1, "100", c.fields));
        marked.push_back(k);
    }
    enter(records, marked);
    holdAsMade(records);
    // Replaces the language texts by their numbers, so a cell reads T511 and the test depends on
    // no wording. It has to come before openReport, which fills the cells.
    numberTexts();
    openReport();
    for (int r = 0; r < int(std::size(cases)); ++r) {
        SCOPED_TRACE(cases[r].name);
        // Makes sure the row holds the record of this case before its cells are compared.
        EXPECT_EQ(cell(&FrmReport::LblCode, r), codeOf(r + 1));
        for (const auto& [column, text] : cases[r].cells)
            EXPECT_EQ(cell(column, r), text);
    }
    // The six cases fill rows 0 to 5; the rows below must stay empty, not show dashes.
    for (int r = int(std::size(cases)); r < report::TableRows; ++r)
        EXPECT_EQ(cell(&FrmReport::LblCode, r), "") << r;
}

class FrmReportJudgementTest : public FrmReportTableTest, public testing::WithParamInterface<int> {};

// Any value but 0 in the data view's box hides it.
TEST_P(FrmReportJudgementTest, TheJudgementBoxOfTheDataViewShowsOrHidesTheJudgement)
{
    const int judgeOff = GetParam();
    // A grayed box counts as set here, so it hides the judgement just like a checked one.
    const bool shown = judgeOff == CheckBox::Unchecked;
    // Both records carry a full judgement, so empty cells can only come from the box.
    enter(measurements(2, {{R::JudgeType, "1"}, {R::Rating, "4.0"}, {R::JudgePct1, "98"}, {R::JudgePct2, "97"},
                           {R::JudgeResult, "1"}}),
          {1, 2});
    // Set before the preview opens, since the state of the box is what decides the titles and
    // cells there.
    asHandler([&] { page().ChkJudgeOff.setValue(judgeOff); });
    numberTexts();
    openReport();
    FrmReport& w = preview();
    EXPECT_EQ(w.LblJudgeView.Visible(), shown);
    // The column titles go along with the cells: hidden means an empty caption, not a missing
    // label.
    const std::pair<int, QString> titles[] = {{13, "T492"}, {14, "T496"}, {15, "T497"}};
    for (const auto& [title, caption] : titles)
        EXPECT_EQ(w.LblTitle[title].Caption(), shown ? caption : "") << title;
    for (int r = 0; r < 2; ++r) {
        // Hidden cells are empty, which differs from the dashes of a record without a judgement.
        EXPECT_EQ(cell(&FrmReport::LblCapa, r), shown ? "4.0" : "") << r;
        EXPECT_EQ(cell(&FrmReport::LblDataMeas, r), shown ? "98/97" : "") << r;
        EXPECT_EQ(cell(&FrmReport::LblDataJudge, r), shown ? "T580" : "") << r;
        // The power column must not be touched by the box; measurement 1 has 100 and measurement 2
        // has 101.
        EXPECT_EQ(cell(&FrmReport::LblPm, r), QString::number(100 + r)) << r;
    }
}

INSTANTIATE_TEST_SUITE_P(JudgeOff, FrmReportJudgementTest,
                         testing::Values(CheckBox::Unchecked, CheckBox::Checked, CheckBox::Grayed));

TEST_F(FrmReportTableTest, SwatchesAndCurvesTakeTheNumbersOfTheMarkedRecordsCombinedFirst)
{
    Records records = measurements(4);
    // To tell measurement 4's curve from 2's.
    for (int p = 0; p < R::ClassicPoints; ++p)
        records[3].setPoint(R::RowVoltage, p, platform::numbers::fixed(500.0 * p / 119, 1));
    // Marks 0, 2 and 4 take the numbers 0, 1 and 2, so measurement 4 gets colour 2. Its voltages
    // were stretched above to reach 500.0 at point 119.
    enter(records, {0, 2, 4});
    asHandler([&] { page().ChkPV_VIEW.setValue(CheckBox::Checked); });
    openReport();
    FrmReport& w = preview();

    EXPECT_EQ(cell(&FrmReport::LblCode, 1), codeOf(2));
    EXPECT_EQ(cell(&FrmReport::LblCode, 2), codeOf(4));
    EXPECT_EQ(cell(&FrmReport::LblCode, 3), "");
    // Rows without a record must not show the colour that their number would give.
    for (int r = 0; r < report::TableRows; ++r) {
        SCOPED_TRACE(r);
        if (r < 3) {
            EXPECT_EQ(w.PicIV[r].BackColor(), ivColour(r));
            EXPECT_EQ(w.PicPV[r].BackColor(), pvColour(r));
        } else {
            EXPECT_NE(w.PicIV[r].BackColor(), ivColour(r));
            EXPECT_NE(w.PicPV[r].BackColor(), pvColour(r));
        }
    }
    // Exactly one line per colour, so no record is drawn twice or left out.
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(curves(ivColour(n)), 1) << n;
        EXPECT_EQ(curves(pvColour(n)), 1) << n;
    }
    EXPECT_EQ(curves(ivColour(3)), 0);
    // Measurement 4 must be the one drawn in colour 2; with the two curves swapped the longer one
    // would be in colour 1.
    EXPECT_GT(rightEnd(ivColour(2)), rightEnd(ivColour(1)));
}

TEST_F(FrmReportTableTest, WithoutPvCurvesOnlyTheIvCurvesAreDrawn)
{
    // Measurement 3 is second in the list, so it has colour 1 and colour 2 stays unused.
    enter(measurements(3), {1, 3});
    openReport();
    EXPECT_EQ(curves(ivColour(0)), 1);
    EXPECT_EQ(curves(ivColour(1)), 1);
    EXPECT_EQ(curves(ivColour(2)), 0);
    EXPECT_EQ(curves(pvColour(0)), 0);
    EXPECT_EQ(curves(pvColour(1)), 0);
}

// Here max is the highest scroll position, checked only when the bar is enabled.
struct ScrollCase {
    int measurements;
    bool combined;
    bool enabled;
    int max;
};

class FrmReportScrollTest : public FrmReportTableTest, public testing::WithParamInterface<ScrollCase> {};

// The combined row takes a scroll position; at the end
// the last measurement is in row 9.
TEST_P(FrmReportScrollTest, TheScrollBarReachesTheLastMarkedRecord)
{
    const ScrollCase& c = GetParam();
    enterMarked(c.measurements, c.combined);
    openReport();
    FrmReport& w = preview();
    // The combined row takes a place in the table and a colour, so it counts here although it is
    // no measurement.
    const int listed = c.measurements + (c.combined ? 1 : 0);
    EXPECT_EQ(w.VScroll1.Enabled(), c.enabled);
    if (c.enabled) {
        EXPECT_EQ(w.VScroll1.Max(), c.max);
        scrollTo(c.max);
        EXPECT_EQ(w.ReportTopRow, c.max);
    }
    const int top = c.enabled ? c.max : 0;
    // With the combined row listed, position p holds measurement p; without it, p + 1.
    EXPECT_EQ(cell(&FrmReport::LblCode, 0), codeOf(top + (c.combined ? 0 : 1)));
    // For {19, true, true, 10} the top is 10 and the last row shows measurement 10 + 10 - 1 = 19.
    // The minimum keeps the expected number within the measurements entered.
    EXPECT_EQ(cell(&FrmReport::LblCode, 9), codeOf(std::min(c.measurements, top + 10 - (c.combined ? 1 : 0))));
    // Colours move with the records: after scrolling to 5, row 0 has colour 5.
    for (int r = 0; r < report::TableRows; ++r)
        EXPECT_EQ(w.PicIV[r].BackColor(), ivColour(top + r)) << r;
    // Records scrolled out of the table keep their curves in the chart.
    for (int n = 0; n < listed; ++n)
        EXPECT_EQ(curves(ivColour(n)), 1) << n;
    EXPECT_EQ(curves(ivColour(listed)), 0);
}

// The maximum is the listed records less the ten rows: 11 gives 1 and 20 gives 10, whether or not
// the combined row is among them.
INSTANTIATE_TEST_SUITE_P(Ranges, FrmReportScrollTest,
                         testing::Values(ScrollCase{10, false, false, 0}, ScrollCase{11, false, true, 1},
                                         ScrollCase{15, false, true, 5}, ScrollCase{20, false, true, 10},
                                         ScrollCase{10, true, true, 1}, ScrollCase{19, true, true, 10}));

// Totals and chart stay as they were.
TEST_F(FrmReportTableTest, AScrollStepShiftsTheRowsAndRebuildsTheInstrumentLine)
{
    Records records = measurements(15);
    // Only measurement 1 has this model, so one scroll step takes its name out of the line.
    records[0][R::ModelCode] = "2";
    std::vector<int> marked;
    for (int k = 1; k <= 15; ++k)
        marked.push_back(k);
    enter(records, marked);
    asHandler([&] { page().ChkPV_VIEW.setValue(CheckBox::Checked); });
    openReport();
    FrmReport& w = preview();
    EXPECT_EQ(w.LblMeasMachine.Caption(), text(texts::InstrumentsHead) + "QTA-600 QTA-1000");
    const QStringList captions{w.LblData[12].Caption(), w.LblData[13].Caption(), w.LblData[14].Caption()};
    // A copy of the drawing commands, to compare with those after the scroll.
    const std::vector<platform::draw::Command> drawn = chart().commands();
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(drawn.empty());

    scrollTo(1);
    EXPECT_EQ(w.ReportTopRow, 1);
    for (int r = 0; r < report::TableRows; ++r) {
        SCOPED_TRACE(r);
        // With the top at 1, row 0 shows measurement 2 and row 9 shows measurement 11, whose power
        // is 110.
        EXPECT_EQ(cell(&FrmReport::LblCode, r), codeOf(r + 2));
        EXPECT_EQ(cell(&FrmReport::LblPm, r), QString::number(r + 101));
        EXPECT_EQ(w.PicIV[r].BackColor(), ivColour(r + 1));
        EXPECT_EQ(w.PicPV[r].BackColor(), pvColour(r + 1));
    }
    EXPECT_EQ(w.LblMeasMachine.Caption(), text(texts::InstrumentsHead) + "QTA-600");
    EXPECT_EQ((QStringList{w.LblData[12].Caption(), w.LblData[13].Caption(), w.LblData[14].Caption()}), captions);
    // Equal commands mean that scrolling neither recoloured nor reordered the curves.
    EXPECT_TRUE(chart().commands() == drawn);
    EXPECT_TRUE(dialogs().log().empty());
}

struct InstrumentCase {
    std::vector<QString> codes; // of measurements 1, 2, ..., all marked
    QString names;
};

class FrmReportInstrumentTest : public FrmReportTableTest, public testing::WithParamInterface<InstrumentCase> {};

// A name per first code character, in code order.
TEST_P(FrmReportInstrumentTest, TheInstrumentLineNamesTheModelsOfTheVisibleRows)
{
    const InstrumentCase& c = GetParam();
    Records records;
    std::vector<int> marked;
    for (const QString& code : c.codes) {
        const int k = int(records.size()) + 1;
        records.push_back(measurement(k, 1, "100", {{R::ModelCode, code}}));
        marked.push_back(k);
    }
    enter(records, marked);
    openReport();
    EXPECT_TRUE(preview().LblMeasMachine.Visible());
    EXPECT_EQ(preview().LblMeasMachine.Caption(), text(texts::InstrumentsHead) + c.names);
}

// Puts one code behind a run of zeros: zerosThen(10, "J") makes eleven, with J one row below the
// visible ten.
std::vector<QString> zerosThen(int zeros, const QString& last)
{
    std::vector<QString> codes(std::size_t(zeros), "0");
    codes.push_back(last);
    return codes;
}

// Repeated codes give one name, but 0 and 1 are separate codes that share a name and so give it
// twice. A character without a model gives dashes, after the digits in code order.
INSTANTIATE_TEST_SUITE_P(Models, FrmReportInstrumentTest,
                         testing::Values(InstrumentCase{{"J", "0", "J"}, "QTA-600 QTC-2000Z"},
                                         InstrumentCase{{QString::fromUtf8("ア")}, "--"},
                                         InstrumentCase{{"0", QString::fromUtf8("ア"), "1"}, "QTA-600 QTA-600 --"},
                                         // The eleventh row is not in view.
                                         InstrumentCase{zerosThen(10, "J"), "QTA-600"}));

TEST_F(FrmReportTableTest, TheInstrumentLineHeadComesFromTheLanguage)
{
    enter(measurements(2, {{R::ModelCode, "J"}}), {1, 2});
    numberTexts();
    openReport();
    // The head is text 816, and the names follow it directly: any space between them must come
    // from the head text itself.
    EXPECT_EQ(preview().LblMeasMachine.Caption(), "T816QTC-2000Z");
}

} // namespace
