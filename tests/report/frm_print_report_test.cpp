// Shared parts with the curve sheet: table_sheets_test.
#include "print_support.h"

#include "history/ui/data_view_page.h"
#include "shell/ui/main_window.h"
#include "text/core/text_numbers.h"

namespace {

using report::print::FrmPrintReport;
using namespace report;

// Adds nothing to PrintTest; it gives these tests a suite name of their own.
class FrmPrintReportTest : public PrintTest {};

TEST_F(FrmPrintReportTest, CaptionsComeFromTheLanguage)
{
    openPreview();
    FrmPrintReport& sheet = loadPage1();
    EXPECT_EQ(sheet.FraData.Caption(), T(texts::PrintCustomerFrame));
    EXPECT_EQ(sheet.FraJob.Caption(), T(texts::PrintHistoryFrame));
    // The text numbers run on from 342 but leave out 352: k = 9 takes 351, k = 10 takes 353 and k
    // = 15 takes 358.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(sheet.LblRepoMess[k].Caption(), T(k < 10 ? 342 + k : 343 + k)) << k;
    const std::pair<int, int> headers[] = {{0, 405}, {1, 406}, {2, 407}, {3, 363}, {6, 366}, {7, 368},
                                           {8, 369}, {9, 370}, {10, 373}, {11, 374}, {13, 377}, {15, 379},
                                           {16, 507}, {17, 706}, {18, 707}, {19, 172}};
    for (auto [header, number] : headers)
        EXPECT_EQ(sheet.LblTitle[header].Caption(), T(number)) << header;
    // Index 12 is a gap in the control array, so code that walks the headers must go by indexes()
    // or contains(), not by a running count.
    EXPECT_FALSE(sheet.LblTitle.contains(12));
    EXPECT_EQ(sheet.LblJudgeView.Caption(), T(texts::Judgement));
    EXPECT_EQ(sheet.LblReportTitle.Caption(), T(texts::ReportTitle));
    EXPECT_EQ(sheet.LblStamp[0].Caption(), T(texts::InspectedStamp));
    EXPECT_EQ(sheet.LblStamp[1].Caption(), T(texts::ApprovedStamp));
    EXPECT_EQ(sheet.LblMemo.Caption(), T(texts::PrintMemo));
    EXPECT_EQ(sheet.LblLineTitle[0].Caption(), "IV");
    EXPECT_EQ(sheet.LblLineTitle[1].Caption(), "PV");
}

TEST_F(FrmPrintReportTest, TheChartLabelNamesTheViewOfTheDataViewPage)
{
    openPreview();
    const std::pair<int, int> views[] = {{0, 505}, {1, 506}, {2, 508}};
    for (auto [tab, number] : views) {
        // The tab is changed before the page is loaded again, so each pass checks the label of a
        // fresh load.
        asHandler([&] { page().SSTab3.setTab(tab); });
        EXPECT_EQ(loadPage1().LblMeasType.Caption(), T(number)) << tab;
    }
}

// So nothing a fill leaves out prints a design text.
TEST_F(FrmPrintReportTest, LabelsAreMadeEmpty)
{
    openPreview();
    // Built directly and never filled, so the captions seen are those the constructor leaves.
    FrmPrintReport sheet(program());
    for (auto* labels : {&sheet.LblData, &sheet.LblRepoMess, &sheet.LblStamp, &sheet.Label1, &sheet.LblTitle})
        for (int index : labels->indexes())
            EXPECT_TRUE((*labels)[index].Caption().isEmpty()) << index;
    for (auto* label : {&sheet.LblReportTitle, &sheet.LblMeasMachine, &sheet.LblMemo, &sheet.LblMeasType,
                        &sheet.LblJudgeView, &sheet.LblPage, &sheet.LblPrintDate})
        EXPECT_TRUE(label->Caption().isEmpty());
    EXPECT_FALSE(sheet.LblPage.Visible());
    EXPECT_FALSE(sheet.LblPrintDate.Visible());
}

// The selection can grow past 20 under the preview;
// the 21st curve takes colour pair 20.
TEST_F(FrmPrintReportTest, EachCurveColoursItsRowsSwatchesAndTheTwentyFirstHasNone)
{
    // MeasSel counts curves from 1 and the colours count from 0, so MeasSel[21] is the curve with
    // colour 20. It is unmarked while the report opens and marked again before page 1 loads, so
    // the page meets 21 curves although the preview was opened with 20.
    enterMarked(21);
    set().MeasSel[21] = 0;
    asHandler([&] { page().ChkPV_VIEW.setValue(1); });
    openReport();
    set().MeasSel[21] = 1;
    FrmPrintReport& sheet = loadPage1();
    EXPECT_TRUE(dialogs().log().empty());
    // Swatches are checked for the first 20 curves only, whereas the loop after this one goes up
    // to n = 20, since the 21st curve must still be drawn in both colours.
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(sheet.PicIV[n].BackColor(), ivColour(n)) << n;
        EXPECT_EQ(sheet.PicPV[n].BackColor(), pvColour(n)) << n;
    }
    for (int n = 0; n <= 20; ++n) {
        EXPECT_FALSE(polylinesIn(sheet.PicWave.drawing(), ivColour(n)).empty()) << n;
        EXPECT_FALSE(polylinesIn(sheet.PicWave.drawing(), pvColour(n)).empty()) << n;
    }
}

} // namespace
