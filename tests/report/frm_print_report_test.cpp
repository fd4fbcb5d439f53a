// Report page 1 as its load leaves it: the table in either column set, the captions, the P-V
// legend and the logo.
#include "print_support.h"

#include "history/data_view_page.h"
#include "shell/main_window.h"

#include <QPixmap>

namespace {

using report::print::FrmPrintReport;
using namespace report;

class FrmPrintReportTest : public PrintTest {};

struct ColumnSetCase {
    bool columnSetA;
    // Header index and left edge of each printed column, left to right.
    std::vector<std::pair<int, int>> columns;
    int rightEdge;
    std::vector<int> hidden;
};

class FrmPrintReportColumnsTest : public PrintTest, public testing::WithParamInterface<ColumnSetCase> {};

// The column under header `header`: there is no header 12.
ReportColumn columnOf(int header) { return ReportColumn(header < 12 ? header : header - 1); }

TEST_P(FrmPrintReportColumnsTest, TheTableTakesItsColumnsSideBySide)
{
    const ColumnSetCase& c = GetParam();
    openPreview();
    set().MeasLayoutA = c.columnSetA;
    FrmPrintReport& sheet = loadPage1();

    for (std::size_t n = 0; n < c.columns.size(); ++n) {
        const auto [header, left] = c.columns[n];
        const int right = n + 1 < c.columns.size() ? c.columns[n + 1].second : c.rightEdge;
        const platform::ui::Label& title = sheet.LblTitle[header];
        EXPECT_TRUE(title.Visible()) << header;
        EXPECT_EQ(title.Left(), left) << header;
        EXPECT_EQ(title.Width(), right - left) << header;
        EXPECT_EQ(title.Top(), 11460) << header;
        const ReportColumn column = columnOf(header);
        for (int k = 0; k < 20; ++k) {
            const platform::ui::Label& cell = sheet.table().column(column)[k];
            EXPECT_EQ(cell.Left(), left) << header << ' ' << k;
            EXPECT_EQ(cell.Width(), right - left) << header << ' ' << k;
            EXPECT_EQ(cell.Top(), 11655 + 195 * k) << header << ' ' << k;
            EXPECT_EQ(cell.Height(), 195);
            EXPECT_TRUE(cell.Visible());
        }
    }
    for (int header : c.hidden) {
        EXPECT_FALSE(sheet.LblTitle[header].Visible()) << header;
        for (int k = 0; k < 20; ++k)
            EXPECT_FALSE(sheet.table().column(columnOf(header))[k].Visible()) << header << ' ' << k;
    }
    // The legend beside the rows stays where it stands.
    EXPECT_EQ(sheet.PicIV[19].Left(), 315);
    EXPECT_EQ(sheet.PicPV[19].Left(), 120);
    EXPECT_EQ(sheet.PicIV[19].Top(), 11655 + 195 * 19);
}

INSTANTIATE_TEST_SUITE_P(
    ColumnSets, FrmPrintReportColumnsTest,
    testing::Values(ColumnSetCase{true,
                                  {{0, 510}, {1, 1215}, {2, 1920}, {3, 2760}, {4, 3885}, {5, 4515}, {6, 5145},
                                   {16, 5775}, {7, 6285}, {8, 6915}, {9, 7545}, {10, 8175}, {11, 8505}, {13, 9150},
                                   {14, 9795}, {15, 10395}},
                                  11220,
                                  {17, 18, 19}},
                    ColumnSetCase{false,
                                  {{0, 510}, {1, 1215}, {2, 1920}, {3, 2760}, {4, 3885}, {5, 4515}, {6, 5145},
                                   {17, 5775}, {18, 6405}, {16, 7035}, {7, 7425}, {9, 8055}, {19, 8685}, {13, 9135},
                                   {14, 9780}, {15, 10380}},
                                  11205,
                                  {8, 10, 11}}));

TEST_F(FrmPrintReportTest, ALoadAfterTheColumnSetChangedShowsTheOtherColumns)
{
    openPreview();
    set().MeasLayoutA = true;
    EXPECT_FALSE(loadPage1().LblTitle[17].Visible());
    set().MeasLayoutA = false;
    FrmPrintReport& sheet = loadPage1();
    EXPECT_TRUE(sheet.LblTitle[17].Visible());
    EXPECT_FALSE(sheet.LblTitle[8].Visible());
}

TEST_F(FrmPrintReportTest, CaptionsComeFromTheLanguage)
{
    openPreview();
    FrmPrintReport& sheet = loadPage1();
    EXPECT_EQ(sheet.FraData.Caption(), T(341));
    EXPECT_EQ(sheet.FraJob.Caption(), T(352));
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(sheet.LblRepoMess[k].Caption(), T(k < 10 ? 342 + k : 343 + k)) << k;
    const std::pair<int, int> headers[] = {{0, 405}, {1, 406}, {2, 407}, {3, 363}, {6, 366}, {7, 368},
                                           {8, 369}, {9, 370}, {10, 373}, {11, 374}, {13, 377}, {15, 379},
                                           {16, 507}, {17, 706}, {18, 707}, {19, 172}};
    for (auto [header, number] : headers)
        EXPECT_EQ(sheet.LblTitle[header].Caption(), T(number)) << header;
    EXPECT_FALSE(sheet.LblTitle.contains(12));
    EXPECT_EQ(sheet.LblJudgeView.Caption(), T(127));
    EXPECT_EQ(sheet.LblReportTitle.Caption(), T(504));
    EXPECT_EQ(sheet.LblStamp[0].Caption(), T(380));
    EXPECT_EQ(sheet.LblStamp[1].Caption(), T(381));
    EXPECT_EQ(sheet.LblMemo.Caption(), T(382));
    EXPECT_EQ(sheet.LblLineTitle[0].Caption(), "IV");
    EXPECT_EQ(sheet.LblLineTitle[1].Caption(), "PV");
}

TEST_F(FrmPrintReportTest, TheChartLabelNamesTheViewOfTheDataViewPage)
{
    openPreview();
    const std::pair<int, int> views[] = {{0, 505}, {1, 506}, {2, 508}};
    for (auto [tab, number] : views) {
        asHandler([&] { page().SSTab3.setTab(tab); });
        EXPECT_EQ(loadPage1().LblMeasType.Caption(), T(number)) << tab;
    }
}

// Nothing the load leaves out can print a design text.
TEST_F(FrmPrintReportTest, LabelsAreMadeEmpty)
{
    openPreview();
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

TEST_F(FrmPrintReportTest, TheTickedPvBoxAloneShowsThePvLegend)
{
    openPreview();
    for (auto [value, shown] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        asHandler([&] { page().ChkPV_VIEW.setValue(value); });
        FrmPrintReport& sheet = loadPage1();
        EXPECT_EQ(sheet.LblLineTitle[1].Visible(), shown) << value;
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(sheet.PicPV[k].Visible(), shown) << value << ' ' << k;
        EXPECT_TRUE(sheet.LblLineTitle[0].Visible());
        EXPECT_TRUE(sheet.PicIV[0].Visible());
    }
}

struct LogoCase {
    int width, height; // pixels
    int printedWidth;  // twips
};

class FrmPrintReportLogoTest : public PrintTest, public testing::WithParamInterface<LogoCase> {};

// The right edge stays 150 twips inside the window's (11340 wide); a logo wider than the sheet
// shrinks until it starts 150 twips inside the left edge.
TEST_P(FrmPrintReportLogoTest, TheLogoEndsInsideTheRightEdge)
{
    const LogoCase& c = GetParam();
    openPreview();
    if (c.width != 150) {
        QPixmap logo(c.width, c.height);
        logo.fill(Qt::red);
        preview().Image1[0].setPicture(logo);
    }
    FrmPrintReport& sheet = loadPage1();
    const platform::ui::Image& image = sheet.Image1[0];
    EXPECT_EQ(sheet.outerWidth(), 11340);
    EXPECT_NEAR(image.Width(), c.printedWidth, 15);
    EXPECT_NEAR(image.Height() * c.width, image.Width() * c.height, 15.0 * c.width);
    EXPECT_EQ(image.Left() + image.Width(), 11340 - 150);
    EXPECT_EQ(image.Top(), 30);
    EXPECT_LE(image.Top() + image.Height(), sheet.ScaleHeight());
}

INSTANTIATE_TEST_SUITE_P(Logos, FrmPrintReportLogoTest,
                         testing::Values(LogoCase{150, 30, 2250}, LogoCase{450, 30, 6750},
                                         LogoCase{2000, 100, 11340 - 300}, LogoCase{100, 2000, 788}));

} // namespace

namespace {

// The page's chart routines: each curve colours the swatch pair of its row; the combined record
// with 20 measurements (the preview refuses them, the selection allows them) makes a 21st
// curve, drawn in pair 20 with no row and no box.
TEST_F(FrmPrintReportTest, EachCurveColoursItsRowsSwatchesAndTheTwentyFirstHasNone)
{
    enterMarked(20, true);
    asHandler([&] { page().ChkPV_VIEW.setValue(1); });
    FrmPrintReport& sheet = loadPage1();
    sheet.WaveClear();
    for (int element = 0; element <= 20; ++element)
        sheet.WaveDraw(element, element);
    sheet.WaveDraw(-1, 5); // nothing
    EXPECT_TRUE(dialogs().log().empty());
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(sheet.PicIV[n].BackColor(), ivColour(n)) << n;
        EXPECT_EQ(sheet.PicPV[n].BackColor(), pvColour(n)) << n;
    }
    for (int n = 0; n <= 20; ++n) {
        EXPECT_FALSE(polylinesIn(sheet.PicWave.drawing(), ivColour(n)).empty()) << n;
        EXPECT_FALSE(polylinesIn(sheet.PicWave.drawing(), pvColour(n)).empty()) << n;
    }
}

TEST_F(FrmPrintReportTest, TheDesktopSessionEndingEndsTheProgram)
{
    openPreview();
    FrmPrintReport& sheet = loadPage1();
    asHandler([&] { sheet.requestClose(platform::ui::CloseReason::System); });
    EXPECT_TRUE(ended());
}

} // namespace
