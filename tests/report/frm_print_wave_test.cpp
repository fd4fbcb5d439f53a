// Shared parts with page 1: table_sheets_test.
#include "print_support.h"

#include "history/ui/data_view_page.h"
#include "platform/print/printer.h"
#include "support/pdf_tools.h"
#include "text/core/text_numbers.h"
#include "text/language_files.h"

#include <QFile>

namespace {

using report::print::FrmPrintReport;
using report::print::FrmPrintWave;
using namespace report;
using R = instrument::MeasRecord;

// The fixture adds two readers to PrintTest: one gives the text of a table cell, the other tells
// how many curves of one colour were drawn, so a test can ask for a row's curve by that row's
// colour.
class FrmPrintWaveTest : public PrintTest {
protected:
    static QString cell(const report::print::TableSheet& sheet, ReportColumn column, int row)
    {
        return sheet.table().column(column)[row].Caption();
    }

    // Counts the polylines of one colour in the drawing of PicWave. A row whose curve was drawn
    // once in a colour of its own gives 1; a missing curve gives 0 and a curve drawn twice gives
    // 2.
    int curvesOn(FrmPrintWave& sheet, std::uint32_t colour)
    {
        return int(polylinesIn(sheet.PicWave.drawing(), colour).size());
    }
};

TEST_F(FrmPrintWaveTest, CaptionsComeFromTheLanguageAndTheViewOfTheDataViewPage)
{
    openPreview();
    // Header index and text number. Index 12 is left out because the sheet has no such label,
    // which is asserted below; 17 to 19 do not follow the language and have their own test.
    const std::pair<int, int> headers[] = {{0, 405},  {1, 406},  {2, 407},  {3, 363},  {4, 364},  {5, 365},
                                           {6, 366},  {7, 368},  {8, 369},  {9, 370},  {10, 373}, {11, 374},
                                           {13, 377}, {14, 378}, {15, 379}, {16, 507}};
    // Tab of the data view page and the number of the text that names it. The tab is set before
    // the sheet is loaded, because the caption is expected to follow the tab held at that moment.
    const std::pair<int, int> views[] = {{0, 505}, {1, 506}, {2, 508}};
    for (auto [tab, number] : views) {
        asHandler([&] { page().SSTab3.setTab(tab); });
        FrmPrintWave& sheet = loadCurveSheet();
        EXPECT_EQ(sheet.LblMeasType.Caption(), T(number)) << tab;
        for (auto [header, text] : headers)
            EXPECT_EQ(sheet.LblTitle[header].Caption(), T(text)) << header;
        EXPECT_FALSE(sheet.LblTitle.contains(12));
        EXPECT_EQ(sheet.LblJudgeView.Caption(), T(texts::Judgement));
        EXPECT_EQ(sheet.LblReportTitle.Caption(), T(texts::ReportTitle));
        EXPECT_EQ(sheet.LblLineTitle[0].Caption(), "IV");
        EXPECT_EQ(sheet.LblLineTitle[1].Caption(), "PV");
    }
}

// Whatever the language gives page 1.
TEST_F(FrmPrintWaveTest, ThePowerPointHeadersReadTheSameInEveryLanguage)
{
    // Header index, number of the language's text for it, and the fixed caption expected instead.
    // The number serves only to look up the language's wording and to check that it was not
    // printed.
    const std::tuple<int, int, QString> headers[] = {
        {17, 706, "Vpm(V)"}, {18, 707, "Ipm(A)"}, {19, 172, QString::fromUtf8("\u03a9")}};
    openPreview();
    set().MeasLayoutA = false;
    // The order matters: the Japanese file replaces the numbered texts and stays loaded after the
    // loop, where the last check reads from it.
    for (bool japanese : {false, true}) {
        SCOPED_TRACE(japanese ? "Japanese" : "numbered");
        if (japanese)
            useShippedLanguage(QStringLiteral("Japanese.txt"));
        FrmPrintWave& sheet = loadCurveSheet();
        for (const auto& [header, text, caption] : headers) {
            EXPECT_EQ(sheet.LblTitle[header].Caption(), caption);
            EXPECT_TRUE(sheet.LblTitle[header].Visible());
        }
        // Printed files pile up over both passes, so the list is taken before and after printing,
        // and what is left after the subtraction is the sheet of this pass.
        const QStringList before = printedFiles();
        printCurveSheet();
        QStringList files = printedFiles();
        files.removeIf([&](const QString& file) { return before.contains(file); });
        ASSERT_EQ(files.size(), 1);
        const QString printed = pdfText(files[0]);
        for (const auto& [header, text, caption] : headers) {
            EXPECT_TRUE(printed.contains(caption)) << header;
            // Where the language happens to have the same wording as the fixed caption, the text
            // is rightly in the print, and asking for its absence would contradict the check
            // above.
            if (program().langText(text) != caption) {
                EXPECT_FALSE(printed.contains(program().langText(text))) << header;
            }
        }
    }
    // Shows that the Japanese file really was in use, and that its wording for this header is
    // longer than the bare ohm sign on the sheet.
    EXPECT_EQ(program().langText(texts::RsHeader), QString::fromUtf8("Rs(\u03a9)")); // Japanese file's
}

// The parameter is the value put into ChkJudgeOff, 0 or 1.
class FrmPrintWaveFillTest : public FrmPrintWaveTest, public testing::WithParamInterface<int> {};

// Odd codes or numbers never stop the fill.
TEST_P(FrmPrintWaveFillTest, TheSameSelectionFillsTheTableAsOnPageOne)
{
    const int judgeOff = GetParam();
    // Each entry overrides some fields of one otherwise ordinary record. Among them are empty,
    // multi-character and non-Latin model codes, and values such as "--" and "abc" that are no
    // numbers.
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
    // The leading 0 takes table row 0, so record 1, which is records[0], lands in row 1. The eight
    // records end in row 8, and row 9 is the first empty one.
    std::vector<int> marked{0};
    for (const Fields& over : fields) {
        records.push_back(measurement(int(records.size()) + 1, 1, "100", over));
        marked.push_back(int(records.size()));
    }
    enter(records, marked);
    numberTexts();
    openReport();
    asHandler([&] { page().ChkJudgeOff.setValue(judgeOff); });
    // Refused on entry, but a file may hold it.
    records[0][R::Voc] = "1e400";
    // Put in place after entry and before either sheet is loaded, so that both read the same odd
    // value. 1e400 lies above the largest double, about 1.8e308, yet must appear as the text it
    // is.
    holdAsMade(records);

    const FrmPrintReport& page1 = loadPage1();
    const FrmPrintWave& sheet = loadCurveSheet();
    // Runs past the nine filled rows on purpose: the empty rows must agree between the two sheets
    // as well.
    for (int row = 0; row < 20; ++row)
        for (int c = 0; c < ReportColumns; ++c)
            EXPECT_EQ(cell(sheet, ReportColumn(c), row), cell(page1, ReportColumn(c), row)) << row << ' ' << c;
    EXPECT_EQ(cell(sheet, Code, 1), records[0][R::Code]);
    EXPECT_EQ(cell(sheet, Voc, 1), "1e400");
    EXPECT_EQ(cell(sheet, Code, 9), "");
    EXPECT_EQ(sheet.LblMeasMachine.Caption(), page1.LblMeasMachine.Caption());
    EXPECT_TRUE(sheet.LblMeasMachine.Caption().contains(" -- "));
    EXPECT_TRUE(sheet.LblMeasMachine.Visible());
    // With the judgement switched off the label is hidden and headers 13 to 15 are blank on the
    // sheet; with it on they match page 1.
    EXPECT_EQ(sheet.LblJudgeView.Visible(), judgeOff == 0);
    for (int header : {13, 14, 15})
        EXPECT_EQ(sheet.LblTitle[header].Caption(), judgeOff == 0 ? page1.LblTitle[header].Caption() : "");
    EXPECT_TRUE(dialogs().log().empty());
}

INSTANTIATE_TEST_SUITE_P(JudgeOff, FrmPrintWaveFillTest, testing::Values(0, 1));

// Dated, no page label, the window gone.
TEST_F(FrmPrintWaveTest, TheCommandPrintsOneLandscapeSheetAndTheReportStaysPortrait)
{
    openPreview();
    printCurveSheet();
    ASSERT_EQ(printedFiles().size(), 1);
    const QString sheet = printedFiles()[0];
    const QSizeF size = pdfPageSize(sheet);
    // A4 in points, 72 to the inch: 297 mm / 25.4 * 72 = 841.89 and 210 mm gives 595.28. The width
    // is the longer side, so the sheet is landscape.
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
    // The printer is left at landscape, so the portrait page checked below shows that the report
    // does not take over the orientation of the sheet printed before it.
    EXPECT_EQ(program().runtime.printer->Orientation(), platform::print::Landscape);
    EXPECT_TRUE(dialogs().log().empty());

    print(FrmReport::StandardPrint);
    ASSERT_EQ(printedFiles().size(), 2);
    // Page 1 of the report is found by its file name, which holds the report title, the page word
    // and the number 1.
    const QStringList reports = printedFiles().filter(program().langText(texts::ReportTitle) + u' '
                                                      + program().langText(texts::Page1Word) + u'1');
    ASSERT_EQ(reports.size(), 1);
    const QSizeF report = pdfPageSize(reports[0]);
    EXPECT_NEAR(report.width(), 595.28, 0.5);
    EXPECT_NEAR(report.height(), 841.89, 0.5);
}

// The sheet shows nothing of the history.
TEST_F(FrmPrintWaveTest, WithoutAChosenHistoryTheSheetIsFilledInFull)
{
    openPreview(3);
    // Clearing the list leaves no entry chosen, hence the index -1, while the three measurements
    // stay marked.
    asHandler([&] { page().CmbHistorySel[0].Clear(); });
    ASSERT_EQ(page().CmbHistorySel[0].ListIndex(), -1);
    FrmPrintWave& sheet = loadCurveSheet();
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(cell(sheet, Code, row).isEmpty()) << row;
        EXPECT_EQ(curvesOn(sheet, ivColour(row)), 1) << row;
    }
    EXPECT_EQ(sheet.LblMeasMachine.Caption(), T(texts::InstrumentsHead) + "QTA-600");
    // Read before printing: the command works with a sheet of its own and leaves the window
    // unloaded, so the reference taken above must not be used afterwards.
    const QString lastCode = cell(sheet, Code, 2);
    printCurveSheet(); // a fresh sheet of its own
    ASSERT_EQ(printedFiles().size(), 1);
    EXPECT_TRUE(pdfText(printedFiles()[0]).contains(lastCode));
    EXPECT_TRUE(dialogs().log().empty());
}

} // namespace
