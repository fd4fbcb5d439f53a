// The curve sheet: its landscape layout in both column sets, its captions, its fill beside page
// 1's, its legend and logo, and the sheet that comes out of the preview's curve-sheet command.
#include "print_support.h"

#include "history/data_view_page.h"
#include "platform/print/printer.h"
#include "support/failing_print_target.h"
#include "support/pdf_tools.h"
#include "text/language_files.h"

#include <QFile>
#include <QPixmap>
#include <QRegularExpression>

namespace {

using platform::dialogs::Answer;
using report::print::FrmPrintReport;
using report::print::FrmPrintWave;
using namespace report;
using R = instrument::MeasRecord;

class FrmPrintWaveTest : public PrintTest {
protected:
    static QString cell(const report::print::TableSheet& sheet, ReportColumn column, int row)
    {
        return sheet.table().column(column)[row].Caption();
    }

    int curvesOn(FrmPrintWave& sheet, std::uint32_t colour)
    {
        return int(polylinesIn(sheet.PicWave.drawing(), colour).size());
    }

    // The texts of a language file shipped with the program.
    void useShippedLanguage(const QString& file)
    {
        QFile in(QStringLiteral(KVT_SOURCE_DIR) + "/LANGUAGE/" + file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QStringList texts = text::languageLines(in.readAll());
        for (int n = 2; n < text::TextTable::Size; ++n)
            program().lang.LangText.set(n, texts.value(n));
    }
};

struct ColumnSetCase {
    bool columnSetA;
    // Header index and left edge of each printed column, left to right.
    std::vector<std::pair<int, int>> columns;
    int rightEdge;
    std::vector<int> hidden;
};

class FrmPrintWaveColumnsTest : public FrmPrintWaveTest, public testing::WithParamInterface<ColumnSetCase> {};

ReportColumn columnOf(int header) { return ReportColumn(header < 12 ? header : header - 1); }

// The sheet's own headers read the same in every language: the shipped Japanese file gives
// page 1 its texts for them, not the sheet.
TEST_P(FrmPrintWaveColumnsTest, TheTableTakesItsColumnsSideBySideBelowTheChart)
{
    const ColumnSetCase& c = GetParam();
    openPreview();
    useShippedLanguage(QStringLiteral("Japanese.txt"));
    set().MeasLayoutA = c.columnSetA;
    FrmPrintWave& sheet = loadCurveSheet();

    for (std::size_t n = 0; n < c.columns.size(); ++n) {
        const auto [header, left] = c.columns[n];
        const int right = n + 1 < c.columns.size() ? c.columns[n + 1].second : c.rightEdge;
        const platform::ui::Label& title = sheet.LblTitle[header];
        EXPECT_TRUE(title.Visible()) << header;
        EXPECT_EQ(title.Left(), left) << header;
        EXPECT_EQ(title.Width(), right - left) << header;
        EXPECT_EQ(title.Top(), 6420) << header;
        for (int k = 0; k < 20; ++k) {
            const platform::ui::Label& cell = sheet.table().column(columnOf(header))[k];
            EXPECT_EQ(cell.Left(), left) << header << ' ' << k;
            EXPECT_EQ(cell.Width(), right - left) << header << ' ' << k;
            EXPECT_EQ(cell.Top(), 6615 + 195 * k) << header << ' ' << k;
            EXPECT_EQ(cell.Height(), 195);
            EXPECT_TRUE(cell.Visible());
        }
    }
    EXPECT_EQ(sheet.table().column(Date)[19].Top() + 195, 10515);
    for (int header : c.hidden) {
        EXPECT_FALSE(sheet.LblTitle[header].Visible()) << header;
        for (int k = 0; k < 20; ++k)
            EXPECT_FALSE(sheet.table().column(columnOf(header))[k].Visible()) << header << ' ' << k;
    }
    EXPECT_EQ(sheet.LblTitle[17].Caption(), "Vpm(V)");
    EXPECT_EQ(sheet.LblTitle[18].Caption(), "Ipm(A)");
    EXPECT_EQ(sheet.LblTitle[19].Caption(), QString::fromUtf8("\u03a9"));
    EXPECT_EQ(sheet.LblTitle[0].Caption(), program().langText(405));
    EXPECT_GT(sheet.LblTitle[0].Caption()[0].unicode(), 0x7f); // the Japanese file's
    // The legend beside the rows, the judgement note above the last three columns.
    EXPECT_EQ(sheet.PicPV[19].Left(), 2340);
    EXPECT_EQ(sheet.PicIV[19].Left(), 2535);
    EXPECT_EQ(sheet.PicIV[19].Top(), 6615 + 195 * 19);
    EXPECT_EQ(sheet.LblJudgeView.Left(), 11370);
    EXPECT_EQ(sheet.LblJudgeView.Top(), 6210);
}

INSTANTIATE_TEST_SUITE_P(
    ColumnSets, FrmPrintWaveColumnsTest,
    testing::Values(ColumnSetCase{true,
                                  {{0, 2730}, {1, 3435}, {2, 4140}, {3, 4980}, {4, 6105}, {5, 6735}, {6, 7365},
                                   {16, 7995}, {7, 8505}, {8, 9135}, {9, 9765}, {10, 10395}, {11, 10725},
                                   {13, 11370}, {14, 12015}, {15, 12615}},
                                  13440,
                                  {17, 18, 19}},
                    ColumnSetCase{false,
                                  {{0, 2730}, {1, 3435}, {2, 4140}, {3, 4980}, {4, 6105}, {5, 6735}, {6, 7365},
                                   {17, 7995}, {18, 8625}, {16, 9255}, {7, 9645}, {9, 10275}, {19, 10905},
                                   {13, 11355}, {14, 12000}, {15, 12600}},
                                  13425,
                                  {8, 10, 11}}));

// The window is made anew for each print, so a changed column set shows its hidden columns again.
TEST_F(FrmPrintWaveTest, ALoadAfterTheColumnSetChangedShowsTheOtherColumns)
{
    openPreview();
    set().MeasLayoutA = true;
    EXPECT_FALSE(loadCurveSheet().LblTitle[17].Visible());
    set().MeasLayoutA = false;
    FrmPrintWave& sheet = loadCurveSheet();
    EXPECT_TRUE(sheet.LblTitle[17].Visible());
    EXPECT_TRUE(sheet.LblOhm[19].Visible());
    EXPECT_FALSE(sheet.LblTitle[8].Visible());
}

TEST_F(FrmPrintWaveTest, CaptionsComeFromTheLanguageAndTheViewOfTheDataViewPage)
{
    openPreview();
    const std::pair<int, int> headers[] = {{0, 405},  {1, 406},  {2, 407},  {3, 363},  {4, 364},  {5, 365},
                                           {6, 366},  {7, 368},  {8, 369},  {9, 370},  {10, 373}, {11, 374},
                                           {13, 377}, {14, 378}, {15, 379}, {16, 507}};
    const std::pair<int, int> views[] = {{0, 505}, {1, 506}, {2, 508}};
    for (auto [tab, number] : views) {
        asHandler([&] { page().SSTab3.setTab(tab); });
        FrmPrintWave& sheet = loadCurveSheet();
        EXPECT_EQ(sheet.LblMeasType.Caption(), T(number)) << tab;
        for (auto [header, text] : headers)
            EXPECT_EQ(sheet.LblTitle[header].Caption(), T(text)) << header;
        EXPECT_FALSE(sheet.LblTitle.contains(12));
        EXPECT_EQ(sheet.LblJudgeView.Caption(), T(127));
        EXPECT_EQ(sheet.LblReportTitle.Caption(), T(504));
        EXPECT_EQ(sheet.LblLineTitle[0].Caption(), "IV");
        EXPECT_EQ(sheet.LblLineTitle[1].Caption(), "PV");
    }
}

class FrmPrintWaveFillTest : public FrmPrintWaveTest, public testing::WithParamInterface<int> {};

// One rule fills both sheets' tables: model codes known, unknown, empty, full-width and long, a
// number beyond the range of a double, the judgement shown or not. None of them stops the fill.
TEST_P(FrmPrintWaveFillTest, TheSameSelectionFillsTheTableAsOnPageOne)
{
    const int judgeOff = GetParam();
    const std::vector<Fields> fields = {
        {{R::ModelCode, "0"}, {R::Soiling, "1"}},
        {{R::ModelCode, "6"}, {R::Version, "8"}, {R::Isc, "7.256"}},
        {{R::ModelCode, "A"}, {R::Version, "8.31"}, {R::JudgeType, "1"}, {R::Rating, "3.5"}, {R::JudgePct1, "95"},
         {R::JudgeResult, "1"}},
        {{R::ModelCode, "z"}, {R::Version, "8.6"}, {R::Rs, "0.4"}},
        {{R::ModelCode, "K"}, {R::Soiling, "2"}, {R::Tilt, "15"}},
        {{R::ModelCode, "\u30a2"}, {R::Pmax, "--"}},
        {{R::ModelCode, ""}, {R::Vpm, "-2.46"}, {R::Ipm, "abc"}},
        {{R::ModelCode, "B12"}},
    };
    Records records;
    std::vector<int> marked{0};
    for (const Fields& over : fields) {
        records.push_back(measurement(int(records.size()) + 1, 1, "100", over));
        marked.push_back(int(records.size()));
    }
    enter(records, marked);
    numberTexts();
    openReport();
    asHandler([&] { page().ChkJudgeOff.setValue(judgeOff); });
    // Beyond a double: the data view would refuse it on entering, a file read later can hold it.
    records[0][R::Voc] = "1e400";
    holdAsMade(records);

    const FrmPrintReport& page1 = loadPage1();
    const FrmPrintWave& sheet = loadCurveSheet();
    for (int row = 0; row < 20; ++row)
        for (int c = 0; c < ReportColumns; ++c)
            EXPECT_EQ(cell(sheet, ReportColumn(c), row), cell(page1, ReportColumn(c), row)) << row << ' ' << c;
    EXPECT_EQ(cell(sheet, Code, 1), records[0][R::Code]);
    EXPECT_EQ(cell(sheet, Voc, 1), "1e400");
    EXPECT_EQ(cell(sheet, Code, 9), "");
    EXPECT_EQ(sheet.LblMeasMachine.Caption(), page1.LblMeasMachine.Caption());
    EXPECT_TRUE(sheet.LblMeasMachine.Caption().contains(" -- "));
    EXPECT_TRUE(sheet.LblMeasMachine.Visible());
    EXPECT_EQ(sheet.LblJudgeView.Visible(), judgeOff == 0);
    for (int header : {13, 14, 15})
        EXPECT_EQ(sheet.LblTitle[header].Caption(), judgeOff == 0 ? page1.LblTitle[header].Caption() : "");
    EXPECT_TRUE(dialogs().log().empty());
}

INSTANTIATE_TEST_SUITE_P(JudgeOff, FrmPrintWaveFillTest, testing::Values(0, 1));

// The combined record with 20 measurements: the table holds the first 20, the chart all 21;
// swatch pair k stands beside row k in curve k's colours; the 21st curve has no swatch and no box.
TEST_F(FrmPrintWaveTest, TheCombinedRecordWithTwentyMeasurementsGivesTwentyRowsAndTwentyOneCurves)
{
    std::vector<int> marked;
    for (int element = 0; element < 20; ++element)
        marked.push_back(element);
    enter(measurements(20), marked);
    asHandler([&] { page().ChkPV_VIEW.setValue(1); });
    openReport();
    set().MeasSel[20] = 1;
    FrmPrintWave& sheet = loadCurveSheet();
    EXPECT_EQ(cell(sheet, Code, 0), preview().LblCode[0].Caption());
    for (int row = 1; row < 20; ++row)
        EXPECT_EQ(cell(sheet, Code, row), measurement(row, 1, "0")[R::Code]) << row;
    for (int n = 0; n <= 20; ++n) {
        EXPECT_EQ(curvesOn(sheet, ivColour(n)), 1) << n;
        EXPECT_EQ(curvesOn(sheet, pvColour(n)), 1) << n;
    }
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(sheet.PicIV[k].BackColor(), ivColour(k)) << k;
        EXPECT_EQ(sheet.PicPV[k].BackColor(), pvColour(k)) << k;
        EXPECT_EQ(sheet.PicIV[k].Top(), sheet.table().column(Code)[k].Top()) << k;
        EXPECT_EQ(sheet.PicIV[k].Left() + 195, sheet.table().column(Date)[k].Left()) << k;
    }
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(FrmPrintWaveTest, TheTickedPvBoxAloneShowsThePvLegend)
{
    openPreview();
    for (auto [value, shown] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        asHandler([&] { page().ChkPV_VIEW.setValue(value); });
        FrmPrintWave& sheet = loadCurveSheet();
        EXPECT_EQ(sheet.LblLineTitle[1].Visible(), shown) << value;
        for (int k = 0; k < 20; ++k) {
            EXPECT_EQ(sheet.PicPV[k].Visible(), shown) << value << ' ' << k;
            EXPECT_TRUE(sheet.PicIV[k].Visible()) << value << ' ' << k;
        }
        EXPECT_TRUE(sheet.LblLineTitle[0].Visible());
    }
}

struct LogoCase {
    int width, height; // pixels
    int printedWidth;  // twips
};

class FrmPrintWaveLogoTest : public FrmPrintWaveTest, public testing::WithParamInterface<LogoCase> {};

// The window is 13545 twips wide when it loads: the logo's right edge stays at 13395 and its top
// at 510; one wider than the sheet shrinks until it starts 150 twips inside the left edge.
TEST_P(FrmPrintWaveLogoTest, TheLogoEndsInsideTheRightEdge)
{
    const LogoCase& c = GetParam();
    openPreview();
    if (c.width != 150) {
        QPixmap logo(c.width, c.height);
        logo.fill(Qt::red);
        preview().Image1[0].setPicture(logo);
    }
    FrmPrintWave& sheet = loadCurveSheet();
    const platform::ui::Image& image = sheet.Image1[0];
    EXPECT_EQ(sheet.outerWidth(), 13545);
    EXPECT_NEAR(image.Width(), c.printedWidth, 15);
    EXPECT_EQ(image.Left() + image.Width(), 13395);
    EXPECT_EQ(image.Top(), 510);
    EXPECT_LE(image.Top() + image.Height(), sheet.ScaleHeight());
}

INSTANTIATE_TEST_SUITE_P(Logos, FrmPrintWaveLogoTest,
                         testing::Values(LogoCase{150, 30, 2250}, LogoCase{2000, 100, 13545 - 300},
                                         LogoCase{100, 2000, 509}));

// The preview's command: one A4 landscape sheet with its date and no page label, the window gone;
// a report printed afterwards is portrait again.
TEST_F(FrmPrintWaveTest, TheCommandPrintsOneLandscapeSheetAndTheReportStaysPortrait)
{
    openPreview();
    printCurveSheet();
    ASSERT_EQ(printedFiles().size(), 1);
    const QString sheet = printedFiles()[0];
    const QSizeF size = pdfPageSize(sheet);
    EXPECT_NEAR(size.width(), 841.89, 0.5);
    EXPECT_NEAR(size.height(), 595.28, 0.5);
    const QString text = pdfText(sheet);
    EXPECT_TRUE(text.contains("T340:2024/03/05"));
    EXPECT_TRUE(text.contains("T504"));
    EXPECT_TRUE(text.contains("T816QTA-600"));
    EXPECT_FALSE(text.contains("T375"));
    EXPECT_FALSE(text.contains(":1/1"));
    EXPECT_FALSE(text.contains("Print Start"));
    EXPECT_FALSE(program().windows.FrmPrintWave.loaded());
    EXPECT_EQ(program().runtime.printer->Orientation(), platform::print::Landscape);
    EXPECT_TRUE(dialogs().log().empty());

    print(0);
    ASSERT_EQ(printedFiles().size(), 2);
    const QSizeF report = pdfPageSize(printedFiles().filter("Report page 1")[0]);
    EXPECT_NEAR(report.width(), 595.28, 0.5);
    EXPECT_NEAR(report.height(), 841.89, 0.5);
}

// The sheet shows nothing of the history: with none chosen it is filled and printed in full.
TEST_F(FrmPrintWaveTest, WithoutAChosenHistoryTheSheetIsFilledInFull)
{
    openPreview(3);
    asHandler([&] { page().CmbHistorySel[0].Clear(); });
    ASSERT_EQ(page().CmbHistorySel[0].ListIndex(), -1);
    FrmPrintWave& sheet = loadCurveSheet();
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(cell(sheet, Code, row).isEmpty()) << row;
        EXPECT_EQ(curvesOn(sheet, ivColour(row)), 1) << row;
    }
    EXPECT_EQ(sheet.LblMeasMachine.Caption(), T(816) + "QTA-600");
    const QString lastCode = cell(sheet, Code, 2);
    printCurveSheet(); // a window of its own
    ASSERT_EQ(printedFiles().size(), 1);
    EXPECT_TRUE(pdfText(printedFiles()[0]).contains(lastCode));
    EXPECT_TRUE(dialogs().log().empty());
}

// The print fills the sheet once more: the same cells, and the chart drawn once, not stacked on
// the first fill's frozen picture. A failing printer leaves the window as it was sent.
TEST_F(FrmPrintWaveTest, ThePrintsSecondFillGivesTheSameSheet)
{
    openPreview(3);
    FrmPrintWave& loaded = loadCurveSheet();
    QStringList firstFill;
    for (int c = 0; c < ReportColumns; ++c)
        for (int row = 0; row < 20; ++row)
            firstFill << cell(loaded, ReportColumn(c), row);
    setPrintTarget(std::make_unique<FailingPrintTarget>());
    dialogs().answer(Answer::Ok, "ERROR No:482");
    printCurveSheet();
    ASSERT_TRUE(program().windows.FrmPrintWave.loaded());
    FrmPrintWave& sheet = program().windows.FrmPrintWave.get();
    QStringList secondFill;
    for (int c = 0; c < ReportColumns; ++c)
        for (int row = 0; row < 20; ++row)
            secondFill << cell(sheet, ReportColumn(c), row);
    EXPECT_EQ(secondFill, firstFill);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(curvesOn(sheet, ivColour(n)), 1) << n;
    EXPECT_EQ(printedTexts(sheet.PicWave.drawing()).count(T(513)), 1);
    EXPECT_TRUE(sheet.PicWave.drawing().commands().empty()); // all frozen
}

// On paper the chart is drawn once, not once more under a frozen copy: as many long paths as
// curves (the axes and grid are short ones).
TEST_F(FrmPrintWaveTest, ThePrintedChartHoldsEachCurveOnce)
{
    openPreview(3);
    printCurveSheet();
    ASSERT_EQ(printedFiles().size(), 1);
    static const QRegularExpression longPath(QStringLiteral(R"((?:[-\d.]+ [-\d.]+ l\n){50,})"));
    const QString drawing = QString::fromLatin1(pdfDrawing(printedFiles()[0]));
    int paths = 0;
    for (auto it = longPath.globalMatch(drawing); it.hasNext(); it.next())
        ++paths;
    EXPECT_EQ(paths, 3);
}

} // namespace
