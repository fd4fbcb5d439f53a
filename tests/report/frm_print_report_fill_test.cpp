// Report page 1 as a print fills it.
#include "print_support.h"

#include "history/ui/data_view_page.h"
#include "shell/ui/main_window.h"
#include "support/pdf_tools.h"
#include "text/core/text_numbers.h"

namespace {

using report::print::FrmPrintReport;
using namespace report;
using R = instrument::MeasRecord;

// Fills page 1 from records made in the test and reads back its labels, pictures and curves. The
// page takes the data view's state when it is loaded, so tests change marks, boxes or totals
// before loadPage1, and some do so while the preview is already open.
class FrmPrintReportFillTest : public PrintTest {
protected:
    QString cell(FrmPrintReport& sheet, ReportColumn column, int row)
    {
        return sheet.table().column(column)[row].Caption();
    }

    // All marked, held exactly as made.
    void enterExactly(const std::vector<Fields>& fields, bool combined = false)
    {
        Records records;
        std::vector<int> marked;
        if (combined)
            marked.push_back(0);
        for (const Fields& over : fields) {
            // Measurements count from 1 and the marks follow them; element 0 is the combined
            // record.
            const int k = int(records.size()) + 1;
            records.push_back(measurement(k, 1, "100", over));
            marked.push_back(k);
        }
        enter(records, marked);
        holdAsMade(records);
    }

    int curvesOn(FrmPrintReport& sheet, std::uint32_t colour)
    {
        // Works as a count for one curve because each curve has a colour of its own.
        return int(polylinesIn(sheet.PicWave.drawing(), colour).size());
    }
};

// Page 1 and the preview share one rule.
TEST_F(FrmPrintReportFillTest, RowsShowTheRecordsInTheirPatternsAsThePreviewDoes)
{
    struct Case {
        Fields fields;
        std::vector<std::pair<ReportColumn, QString>> cells;
    };
    // Format and visible cells depend on the version and the model code. The same judged record
    // shows dashes at 8.3 and its judgement at 8.31; Voc 380.4 reads 380 at 7.99, while 380.44
    // reads 380.4 at 8. Halves round up in size, 12.5 to 13, and texts that are no numbers, such
    // as "abc" or an empty one, pass unchanged.
    const Case cases[] = {
        {{{R::Version, "7.99"}, {R::ModelCode, "0"}, {R::Voc, "380.4"}, {R::Isc, "7.256"}, {R::Soiling, "1"},
          {R::Tilt, "30"}},
         {{Voc, "380"}, {Isc, "7.26"}, {Resistance, "--"}, {Soiling, "T511"}, {Tilt, "30"}, {AirTemp, "25"}}},
        {{{R::Version, "8"}, {R::ModelCode, "6"}, {R::Voc, "380.44"}, {R::Isc, "7.256"}, {R::Soiling, "1"}},
         {{Voc, "380.4"}, {Isc, "7.3"}, {AirTemp, "--"}, {Soiling, "--"}, {Tilt, "--"}}},
        {{{R::Version, "8.3"}, {R::ModelCode, "A"}, {R::JudgeType, "1"}, {R::Rating, "3.5"}, {R::JudgePct1, "95"},
          {R::JudgeResult, "1"}},
         {{Isc, "7.200"}, {Rating, "--"}, {JudgePercent, "--/--"}, {Verdict, "--"}, {AirTemp, "--"}}},
        {{{R::Version, "8.31"}, {R::ModelCode, "A"}, {R::JudgeType, "1"}, {R::Rating, "3.5"}, {R::JudgePct1, "95"},
          {R::JudgeResult, "1"}},
         {{Rating, "3.5"}, {JudgePercent, "95/--"}, {Verdict, "T580"}}},
        {{{R::Version, "8.59"}, {R::ModelCode, "a"}, {R::Rs, "0.4"}, {R::Soiling, "2"}},
         {{Resistance, "--"}, {AirTemp, "--"}, {Soiling, "--"}}},
        {{{R::Version, "8.6"}, {R::ModelCode, "z"}, {R::Rs, "0.4"}}, {{Resistance, "0.4"}, {AirTemp, "--"}}},
        {{{R::ModelCode, "K"}, {R::Soiling, "2"}, {R::Tilt, "15"}, {R::Pmax, "12.5"}},
         {{Soiling, "T512"}, {Tilt, "15"}, {AirTemp, "25"}, {Pm, "13"}}},
        {{{R::Soiling, "0"}, {R::Pmax, "--"}, {R::JudgeType, "2"}, {R::Rating, "3.5"}, {R::JudgePct1, "95"}},
         {{Soiling, "--"}, {Tilt, "--"}, {Pm, "--"}, {Rating, "--"}, {JudgePercent, "--/--"}, {Verdict, "--"}}},
        {{{R::Pmax, ""}, {R::Vpm, "-2.46"}, {R::Ipm, "abc"}}, {{Pm, ""}, {Vpm, "-2.5"}, {Ipm, "abc"}}},
    };
    std::vector<Fields> fields;
    for (const Case& c : cases)
        fields.push_back(c.fields);
    enterExactly(fields);
    // Makes each text appear as T and its number, so a cell reading T511 tells exactly which text
    // was picked.
    numberTexts();
    openReport();
    FrmPrintReport& sheet = loadPage1();

    for (int row = 0; row < int(std::size(cases)); ++row) {
        SCOPED_TRACE(row);
        for (const auto& [column, text] : cases[row].cells)
            EXPECT_EQ(cell(sheet, column, row), text) << column;
        // Only as many rows as the preview's table has can be compared with it; any row beyond is
        // checked against the expected cells alone.
        if (row < TableRows) {
            for (int c = 0; c < ReportColumns; ++c)
                EXPECT_EQ(cell(sheet, ReportColumn(c), row), preview().tableColumn(ReportColumn(c))[row].Caption()) << c;
        }
    }
    // The first row after the records must be blank in every column, not filled with dashes.
    for (int c = 0; c < ReportColumns; ++c)
        EXPECT_EQ(cell(sheet, ReportColumn(c), int(std::size(cases))), "") << c;
    EXPECT_TRUE(dialogs().log().empty());
}

struct JudgementCase {
    int judgeOff;
    bool shown;
};

class FrmPrintReportJudgementTest : public FrmPrintReportFillTest, public testing::WithParamInterface<JudgementCase> {};

TEST_P(FrmPrintReportJudgementTest, TheDataViewsJudgementBoxShowsOrHidesTheJudgement)
{
    const auto [judgeOff, shown] = GetParam();
    enterExactly({{{R::JudgeType, "1"}, {R::Rating, "4.0"}, {R::JudgePct1, "98"}, {R::JudgePct2, "97"},
                   {R::JudgeResult, "2"}}});
    numberTexts();
    openReport();
    // Changed after the report has opened, so this also shows that the page reads the box when it
    // is loaded.
    asHandler([&] { page().ChkJudgeOff.setValue(judgeOff); });
    FrmPrintReport& sheet = loadPage1();
    EXPECT_EQ(sheet.LblJudgeView.Visible(), shown);
    // Hiding the judgement empties its three column titles too, or headings would stand over blank
    // cells.
    for (auto [title, number] : {std::pair{13, 377}, std::pair{14, 378}, std::pair{15, 379}})
        EXPECT_EQ(sheet.LblTitle[title].Caption(), shown ? T(number) : "") << title;
    EXPECT_EQ(cell(sheet, Rating, 0), shown ? "4.0" : "");
    EXPECT_EQ(cell(sheet, JudgePercent, 0), shown ? "98/97" : "");
    EXPECT_EQ(cell(sheet, Verdict, 0), shown ? "T581" : "");
}

// Only 0 shows the judgement; 2 hides it just as 1 does, so a test for equality with 1 would not
// be enough.
INSTANTIATE_TEST_SUITE_P(JudgeOff, FrmPrintReportJudgementTest,
                         testing::Values(JudgementCase{0, true}, JudgementCase{1, false}, JudgementCase{2, false}));

struct InstrumentCase {
    QStringList codes;
    QString line;
};

class FrmPrintReportInstrumentTest : public FrmPrintReportFillTest,
                                     public testing::WithParamInterface<InstrumentCase> {};

// The head, then a name per first character of the model
// codes, in code order; an unknown one adds "--".
TEST_P(FrmPrintReportInstrumentTest, TheInstrumentLineNamesTheModelsOfTheRows)
{
    const InstrumentCase& c = GetParam();
    std::vector<Fields> fields;
    for (const QString& code : c.codes)
        fields.push_back({{R::ModelCode, code}});
    enterExactly(fields);
    numberTexts();
    openReport();
    FrmPrintReport& sheet = loadPage1();
    EXPECT_EQ(sheet.LblMeasMachine.Caption(), c.line);
    EXPECT_TRUE(sheet.LblMeasMachine.Visible());
    EXPECT_TRUE(dialogs().log().empty());
}

// Each model is named once and sorted by its code, whatever the order of the rows: J, 0, J gives
// the name for 0 and then the one for J. K is unknown and leaves its "--" between 0 and z. B12
// counts by its B, and the other two codes of the last case leave a single "--" behind it.
INSTANTIATE_TEST_SUITE_P(
    Codes, FrmPrintReportInstrumentTest,
    testing::Values(InstrumentCase{{"J", "0", "J"}, "T816QTA-600 QTC-2000Z"},
                    InstrumentCase{{"z", "K", "0"}, "T816QTA-600 -- PV-LUMOSCAN"},
                    // a full-width kana code, an empty one, a long one
                    InstrumentCase{{"\u30a2", "", "B12"}, "T816QTC-400Z --"}));

// The selection can grow past 20 under the preview.
// A mark other than 1 is none.
TEST_F(FrmPrintReportFillTest, RowsTakeTheFirstTwentyMarkedRecordsAndTheChartAllOfThem)
{
    Records records = measurements(22);
    records[21][R::ModelCode] = "J"; // row 20: beyond the table
    enter(records, {1});
    numberTexts();
    openReport();
    // Set directly while the preview is open. Element 3 gets a 2, which is no mark, so 21 of the
    // 22 are selected.
    for (int element = 1; element <= 22; ++element)
        set().MeasSel[std::size_t(element)] = element == 3 ? 2 : 1;
    FrmPrintReport& sheet = loadPage1();
    for (int row = 0; row < 20; ++row) {
        // Rows after the second skip element 3: row 1 is element 2, row 2 is element 4 and row 19
        // is element 21.
        const int element = row < 2 ? row + 1 : row + 2;
        EXPECT_EQ(cell(sheet, Code, row), records[std::size_t(element - 1)][R::Code]) << row;
    }
    // Element 22 has the other model code but falls outside the twenty rows, so its model is not
    // named.
    EXPECT_EQ(sheet.LblMeasMachine.Caption(), T(texts::InstrumentsHead) + "QTA-600");
    // Twenty-one curves: the chart takes the last marked record too, although the table has no row
    // for it.
    for (int n = 0; n <= 20; ++n)
        EXPECT_EQ(curvesOn(sheet, ivColour(n)), 1) << n;
    EXPECT_TRUE(dialogs().log().empty());
}

struct TotalsCase {
    QString version;
    QString modelCode; // of the second measurement
    report::ReportTotals totals;
    QStringList captions;
};

class FrmPrintReportTotalsTest : public FrmPrintReportFillTest, public testing::WithParamInterface<TotalsCase> {};

TEST_P(FrmPrintReportTotalsTest, TheTotalsTakeThePatternsOfTheFirstMeasurement)
{
    const TotalsCase& c = GetParam();
    // The second measurement has a newer version and so other patterns; using them for the totals
    // would show in the decimals.
    enterExactly({{{R::Version, c.version}}, {{R::Version, "9"}, {R::ModelCode, c.modelCode}}});
    openReport();
    // The combined fields are replaced after the report has opened, and the page must take its
    // totals from them at loading.
    history::FieldTexts& combined = set().shownCombined.fields;
    combined[R::Pmax] = c.totals.Pm;
    combined[R::Voc] = c.totals.Voc;
    combined[R::Isc] = c.totals.Isc;
    FrmPrintReport& sheet = loadPage1();
    EXPECT_EQ((QStringList{sheet.LblData[12].Caption(), sheet.LblData[13].Caption(), sheet.LblData[14].Caption()}),
              c.captions);
}

// An empty total reads as zero in the pattern of the version: Isc gives 0.00 at 7 and 0.000 at 8.
// At 7.99 the values 200.5, 380.45 and 14.4 become 201, 380 and 14.40, whatever the second
// measurement's version.
INSTANTIATE_TEST_SUITE_P(
    Versions, FrmPrintReportTotalsTest,
    testing::Values(TotalsCase{"7", "0", {}, {"0", "0", "0.00"}}, TotalsCase{"8", "0", {}, {"0", "0.0", "0.000"}},
                    TotalsCase{"7.99", "6", {"200.5", "380.45", "14.4"}, {"201", "380", "14.40"}}));

TEST_F(FrmPrintReportFillTest, WithoutAChosenHistoryTheRestIsFilledAndPrinted)
{
    storeCustomerWith({"roof"}, [](customers::CustomerState& stored) {
        stored.CurUser.Address = "1 Main St";
        stored.WorkHistoryList[0].Date = "2025/06/01";
        stored.WorkHistoryList[0].Memo = "memo";
    });
    writeHistory(folder(), measurements(2), {1, 2});
    enterDataView("0001");
    const QString picture = path("pictures/site.png");
    writePicture(picture, 64, 48);
    // The history has a picture that would decode, so the empty image below comes from the missing
    // choice and not from a missing file.
    program().customers.WorkHistoryList[0].Picture[0] = picture;
    numberTexts();
    openReport();
    // Clearing the list leaves no history chosen, index -1, while the measurements already entered
    // stay in place.
    asHandler([&] { page().CmbHistorySel[0].Clear(); });
    ASSERT_EQ(page().CmbHistorySel[0].ListIndex(), -1);

    FrmPrintReport& sheet = loadPage1();
    EXPECT_EQ(sheet.LblData[0].Caption(), "0001");
    EXPECT_EQ(sheet.LblData[5].Caption(), "1 Main St");
    // These three labels hold the history's date, name and memo. They stay empty although the
    // history has all three.
    for (int k : {10, 11, 15})
        EXPECT_EQ(sheet.LblData[k].Caption(), "") << k;
    EXPECT_TRUE(sheet.ImgPic[0].Picture().isNull());
    // The sum of the two measurements, 100 + 101, which needs no chosen history.
    EXPECT_EQ(sheet.LblData[12].Caption(), "201");
    EXPECT_EQ(cell(sheet, Pm, 1), "101");
    EXPECT_EQ(curvesOn(sheet, ivColour(1)), 1);
    EXPECT_TRUE(sheet.LblMeasMachine.Visible());

    print(FrmReport::StandardPrint);
    ASSERT_EQ(printedFiles().size(), 1);
    const QString text = pdfText(printedFiles()[0]);
    EXPECT_TRUE(text.contains("1 Main St"));
    EXPECT_TRUE(text.contains("T816QTA-600"));
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(FrmPrintReportFillTest, TheCustomerAndTheChosenHistoryAreShownAsStored)
{
    QString memo = "Inspection after the storm of 3 May.\r\nString 4: connector replaced.";
    for (int n = 0; n < 10; ++n)
        memo += " Clear sky, light wind, no shade.";
    // A word found nowhere else closes the memo, and another the address. If the print cut either
    // text short, its last word would be missing from the PDF.
    memo += " Lastmemoword";
    QString address = "1 Main St,";
    for (int n = 0; n < 6; ++n)
        address += " North field, building 4,";
    address += " Lastaddressword";
    storeCustomerWith({"roof", "yard"}, [&](customers::CustomerState& stored) {
        stored.CurUser = {"0001", "Alpha", "Arufa", "Alpha site", "123-4567", address, "011-1111",
                          "022-2222", "a@b.example", "2025/01/02", "not shown"};
        stored.WorkHistoryList[1].Date = "2025/07/01";
        stored.WorkHistoryList[1].Memo = memo;
    });
    // The second history is number 2 in its folder but index 1 in the stored list and in the data
    // view's choice.
    writeHistory(historyFolder("0001", "Alpha", 2, "yard"), measurements(1), {1});
    enterDataView("0001", 1);
    openReport();
    FrmPrintReport& sheet = loadPage1();
    const QString shown[] = {"0001",     "Alpha",    "Arufa",       "Alpha site", "123-4567", address,
                             "011-1111", "022-2222", "a@b.example", "2025/01/02", "2025/07/01", "yard"};
    // Labels 0 to 9 are the customer's fields in stored order, then the history's date and name.
    // The customer's last field has no label here, and the memo goes to label 15.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(sheet.LblData[k].Caption(), shown[k]) << k;
    EXPECT_EQ(sheet.LblData[15].Caption(), memo);

    // A long address and memo print smaller, whole.
    print(FrmReport::StandardPrint);
    ASSERT_EQ(printedFiles().size(), 1);
    const QString text = pdfText(printedFiles()[0]);
    EXPECT_TRUE(text.contains("Lastmemoword"));
    EXPECT_TRUE(text.contains("Lastaddressword"));
}

struct PictureCase {
    const char* name;
    int width, height;           // pixels of the file; 0: no file, -1: not a picture, -2: no bytes
    int shownWidth, shownHeight; // twips
};

class FrmPrintReportPictureTest : public FrmPrintReportFillTest, public testing::WithParamInterface<PictureCase> {};

// 15 twips a pixel, into a 2560 x 1920 twip cell from its
// top left; never enlarged. Decoded for 300 dots an inch.
TEST_P(FrmPrintReportPictureTest, SitePicturesAreFittedIntoTheirCells)
{
    const PictureCase& c = GetParam();
    storeCustomerWith({"roof"}, [](customers::CustomerState&) {});
    writeHistory(folder(), measurements(1), {1});
    enterDataView("0001");
    const QString picture = path("pictures/site.png");
    if (c.width > 0)
        writePicture(picture, c.width, c.height);
    else if (c.width < 0)
        writeFile(picture, c.width == -1 ? "not a picture" : "");
    // Set after the data view is entered and before the page is loaded, which reads the path from
    // the customer's history.
    program().customers.WorkHistoryList[0].Picture[2] = picture;
    openReport();
    FrmPrintReport& sheet = loadPage1();

    const platform::ui::Image& image = sheet.ImgPic[2];
    EXPECT_EQ(image.Left(), 6000);
    EXPECT_EQ(image.Top(), 4020);
    // One pixel, 15 twips, of tolerance for rounding while the proportions are kept.
    EXPECT_NEAR(image.Width(), c.shownWidth, 15);
    EXPECT_NEAR(image.Height(), c.shownHeight, 15);
    // An inch has 1440 twips, so the full cell width of 2560 gives 2560 / 1440 * 300, about 533
    // pixels. The decoded size follows the printed size and not the file's.
    if (c.width > 0)
        EXPECT_NEAR(image.Picture().width(), c.shownWidth / 1440.0 * 300, 4);
    else
        EXPECT_TRUE(image.Picture().isNull());
    // A picture that is missing or cannot be read must not stop the rest of the page from being
    // filled, nor bring up a box.
    EXPECT_EQ(sheet.LblData[11].Caption(), "roof");
    EXPECT_EQ(cell(sheet, Pm, 0), "100");
    EXPECT_TRUE(dialogs().log().empty());
}

// The smaller of the two ratios decides. 171 x 320 pixels are 2565 x 4800 twips; the height needs
// 1920 / 4800 = 0.4, which gives 1026 x 1920. 100 x 66 pixels are 1500 x 990 and stay so. Without
// a picture the image keeps the size of the cell.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FrmPrintReportPictureTest,
    testing::Values(PictureCase{"four times the cell", 640, 480, 2560, 1920},
                    PictureCase{"the cell's width, two and a half times its height", 171, 320, 1026, 1920},
                    PictureCase{"smaller than the cell", 100, 66, 1500, 990},
                    PictureCase{"missing", 0, 0, 2560, 1920}, PictureCase{"not a picture", -1, 0, 2560, 1920},
                    PictureCase{"empty", -2, 0, 2560, 1920}),
    caseName<PictureCase>);

// The two pictures that decode, and the logo.
TEST_F(FrmPrintReportFillTest, ThePrintedPageCarriesThePicturesThatDecode)
{
    storeCustomerWith({"roof"}, [](customers::CustomerState&) {});
    writeHistory(folder(), measurements(1), {1});
    enterDataView("0001");
    // A reference, so the paths set below go into the program's own history record.
    auto& pictures = program().customers.WorkHistoryList[0].Picture;
    pictures[0] = path("pictures/a.png");
    writePicture(pictures[0], 640, 480);
    pictures[1] = path("pictures/missing.png");
    pictures[2] = path("pictures/huge.jpg");
    writeHugeJpeg(pictures[2]);
    pictures[3] = path("pictures/b.png");
    writeFile(pictures[3], "not a picture");
    openReport();
    FrmPrintReport& sheet = loadPage1();
    EXPECT_EQ(sheet.ImgPic[2].Width(), 2560);
    EXPECT_EQ(sheet.ImgPic[2].Height(), 1920);
    // Decoded only as large as the print needs: 533 pixels fill the cell at 300 dots an inch,
    // however big the file's picture is.
    EXPECT_NEAR(sheet.ImgPic[2].Picture().width(), 533, 2);

    print(FrmReport::StandardPrint);
    ASSERT_EQ(printedFiles().size(), 1);
    // The missing file and the one that is no picture add nothing to the page, not even an empty
    // image.
    EXPECT_EQ(pdfImageCount(printedFiles()[0]), 3);
    EXPECT_TRUE(dialogs().log().empty());
}

} // namespace
