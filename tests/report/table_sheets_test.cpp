// What page 1 and the curve sheet share.
#include "print_support.h"

#include "history/ui/data_view_page.h"
#include "support/failing_print_target.h"
#include "support/pdf_tools.h"
#include "text/core/text_numbers.h"

#include <QPixmap>
#include <QPoint>
#include <QRegularExpression>

namespace {

using platform::dialogs::Answer;
using report::print::FrmPrintReport;
using report::print::FrmPrintWave;
using namespace report;
using R = instrument::MeasRecord;

// Where each sheet puts what they share, in twips.
struct Page1 {
    using Sheet = FrmPrintReport;
    // Pointer to the program's member that holds this window, so the shared tests can load it or
    // look it up without naming it.
    static constexpr auto slot = &ProgramWindows::FrmPrintReport;
    static constexpr int tableLeft = 510, tableTop = 11460, legendLeft = 120;
    static constexpr QPoint judgementNote{9150, 11250};
    static constexpr int outerWidth = 11340, logoTop = 30;
    // Passed to print(); zero or above selects that way of printing.
    static constexpr int printIndex = 0; // the preview's standard print
};

// The same names as in Page1 with this sheet's values. A test reads them through its type
// parameter, so a name added to one is needed in the other.
struct CurveSheet {
    using Sheet = FrmPrintWave;
    static constexpr auto slot = &ProgramWindows::FrmPrintWave;
    static constexpr int tableLeft = 2730, tableTop = 6420, legendLeft = 2340;
    static constexpr QPoint judgementNote{11370, 6210};
    static constexpr int outerWidth = 13545, logoTop = 510;
    // Negative means that no print index applies; printSheet tests for this.
    static constexpr int printIndex = -1; // the preview's curve-sheet command
};

// Runs each test once for either sheet. `Where` supplies the window type, the way to reach it and
// its positions, and the tests hold no numbers that differ between the two.
template <class Where>
class TableSheetsTest : public PrintTest {
protected:
    using Sheet = typename Where::Sheet;

    // Loads the window afresh with the current settings. Fetch the reference again after each load
    // instead of keeping an earlier one.
    Sheet& load() { return this->loadSheet(program().windows.*Where::slot); }

    // Prints by the route a user would take for this sheet: the standard print for page 1, the
    // separate command for the curve sheet.
    void printSheet()
    {
        if (Where::printIndex < 0)
            printCurveSheet();
        else
            print(Where::printIndex);
    }

    static QString cell(const Sheet& sheet, ReportColumn column, int row)
    {
        return sheet.table().column(column)[row].Caption();
    }

    static int curvesOn(Sheet& sheet, std::uint32_t colour)
    {
        return int(polylinesIn(sheet.PicWave.drawing(), colour).size());
    }
};

using Sheets = testing::Types<Page1, CurveSheet>;
// Gives the typed tests readable suffixes instead of the indexes 0 and 1.
struct SheetNames {
    template <class Where>
    static std::string GetName(int) { return std::is_same_v<Where, Page1> ? "Page1" : "CurveSheet"; }
};
TYPED_TEST_SUITE(TableSheetsTest, Sheets, SheetNames);

// There is no header 12.
ReportColumn columnOf(int header) { return ReportColumn(header < 12 ? header : header - 1); }

// One of the two column sets, listed from left to right as shown, which is not the order of the
// header numbers.
struct ColumnSetCase {
    bool columnSetA;
    // Header, left edge from the table's left edge.
    std::vector<std::pair<int, int>> columns;
    // Right edge of the last column, from the table's left edge.
    int width;
    std::vector<int> hidden;
};

// A column's width is the distance to the next left edge: in set A header 6 runs from 4635 to 5265
// and is 630 wide. The last one ends at the table's width, so header 15 is 10710 - 9885 = 825
// wide. Set B swaps headers 8, 10 and 11 for 17, 18 and 19, and moves 16 behind 17 and 18.
const ColumnSetCase ColumnSets[] = {
    {true,
     {{0, 0}, {1, 705}, {2, 1410}, {3, 2250}, {4, 3375}, {5, 4005}, {6, 4635}, {16, 5265}, {7, 5775}, {8, 6405},
      {9, 7035}, {10, 7665}, {11, 7995}, {13, 8640}, {14, 9285}, {15, 9885}},
     10710,
     {17, 18, 19}},
    {false,
     {{0, 0}, {1, 705}, {2, 1410}, {3, 2250}, {4, 3375}, {5, 4005}, {6, 4635}, {17, 5265}, {18, 5895}, {16, 6525},
      {7, 6915}, {9, 7545}, {19, 8175}, {13, 8625}, {14, 9270}, {15, 9870}},
     10695,
     {8, 10, 11}},
};

// 16 columns shown, 3 hidden; all 20 rows whatever is
// marked; legend and judgement note stay put.
TYPED_TEST(TableSheetsTest, TheTableTakesItsColumnsSideBySide)
{
    using Where = TypeParam;
    // The fixture is a base class that depends on the type parameter, so its members need `this->`
    // in these tests.
    this->openPreview();
    for (const ColumnSetCase& c : ColumnSets) {
        SCOPED_TRACE(c.columnSetA ? "set A" : "set B");
        this->set().MeasLayoutA = c.columnSetA;
        auto& sheet = this->load();
        for (std::size_t n = 0; n < c.columns.size(); ++n) {
            const auto [header, offset] = c.columns[n];
            const int left = Where::tableLeft + offset;
            // Each right edge is the next column's left edge, so this also proves that there are
            // no gaps or overlaps.
            const int right = Where::tableLeft + (n + 1 < c.columns.size() ? c.columns[n + 1].second : c.width);
            const platform::ui::Label& title = sheet.LblTitle[header];
            EXPECT_TRUE(title.Visible()) << header;
            EXPECT_EQ(title.Left(), left) << header;
            EXPECT_EQ(title.Width(), right - left) << header;
            EXPECT_EQ(title.Top(), Where::tableTop) << header;
            for (int k = 0; k < 20; ++k) {
                // Headers skip 12 but columns don't: header 13 is column 12, header 19 is column
                // 18.
                const platform::ui::Label& cell = sheet.table().column(columnOf(header))[k];
                EXPECT_EQ(cell.Left(), left) << header << ' ' << k;
                EXPECT_EQ(cell.Width(), right - left) << header << ' ' << k;
                // Rows are 195 high and start one row below the header: row 0 at tableTop + 195,
                // row 19 at tableTop + 3900.
                EXPECT_EQ(cell.Top(), Where::tableTop + 195 * (k + 1)) << header << ' ' << k;
                EXPECT_EQ(cell.Height(), 195);
                EXPECT_TRUE(cell.Visible());
            }
        }
        for (int header : c.hidden) {
            EXPECT_FALSE(sheet.LblTitle[header].Visible()) << header;
            for (int k = 0; k < 20; ++k)
                EXPECT_FALSE(sheet.table().column(columnOf(header))[k].Visible()) << header << ' ' << k;
        }
        EXPECT_FALSE(sheet.LblTitle.contains(12));
        // The PV swatch stands at the legend's left edge and the IV swatch one step of 195 to its
        // right, level with the table rows.
        EXPECT_EQ(sheet.PicPV[19].Left(), Where::legendLeft);
        EXPECT_EQ(sheet.PicIV[19].Left(), Where::legendLeft + 195);
        EXPECT_EQ(sheet.PicIV[19].Top(), Where::tableTop + 195 * 20);
        EXPECT_EQ(QPoint(sheet.LblJudgeView.Left(), sheet.LblJudgeView.Top()), Where::judgementNote);
    }
}

// Each print loads the window anew.
TYPED_TEST(TableSheetsTest, ALoadAfterTheColumnSetChangedShowsTheOtherColumns)
{
    this->openPreview();
    this->set().MeasLayoutA = true;
    // Header 17 belongs to set B, so it is hidden here and must appear after the switch.
    EXPECT_FALSE(this->load().LblTitle[17].Visible());
    this->set().MeasLayoutA = false;
    auto& sheet = this->load();
    EXPECT_TRUE(sheet.LblTitle[17].Visible());
    EXPECT_TRUE(sheet.LblOhm[19].Visible());
    EXPECT_FALSE(sheet.LblTitle[8].Visible());
}

TYPED_TEST(TableSheetsTest, TheTickedPvBoxAloneShowsThePvLegend)
{
    this->openPreview();
    // A check box can also hold 2, its third state. That must not count as ticked, so a plain test
    // for nonzero would fail here.
    for (auto [value, shown] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        this->asHandler([&] { this->page().ChkPV_VIEW.setValue(value); });
        auto& sheet = this->load();
        EXPECT_EQ(sheet.LblLineTitle[1].Visible(), shown) << value;
        for (int k = 0; k < 20; ++k) {
            EXPECT_EQ(sheet.PicPV[k].Visible(), shown) << value << ' ' << k;
            EXPECT_TRUE(sheet.PicIV[k].Visible()) << value << ' ' << k;
        }
        EXPECT_TRUE(sheet.LblLineTitle[0].Visible());
        EXPECT_EQ(sheet.LblLineTitle[0].Caption(), "IV");
        EXPECT_EQ(sheet.LblLineTitle[1].Caption(), "PV");
    }
}

// Large logos shrink right of the title, above the date.
TYPED_TEST(TableSheetsTest, TheLogoEndsInsideTheRightEdge)
{
    using Where = TypeParam;
    struct Logo {
        int width, height; // pixels
        // Which limit decides the size: none, the room beside the title, or the height above the
        // date.
        enum { AsIs, FillsTheWidth, FillsTheHeight } fit;
        bool builtIn = false;
    };
    // At 15 twips a pixel, 150 by 30 is 2250 by 450 and fits as it is. 450 pixels would be 6750
    // wide and must shrink, and 2000 high would be 30000. The built-in logo has to come first,
    // because the later cases replace the preview's picture and don't put it back.
    const Logo logos[] = {{150, 30, Logo::AsIs, true}, {450, 30, Logo::FillsTheWidth}, {2000, 100, Logo::FillsTheWidth},
                          {100, 2000, Logo::FillsTheHeight}};
    this->openPreview();
    for (const Logo& logo : logos) {
        SCOPED_TRACE(logo.width);
        if (!logo.builtIn) {
            QPixmap picture(logo.width, logo.height);
            picture.fill(Qt::red);
            // The sheet takes its logo from the preview, so the picture is set there before the
            // load.
            this->preview().Image1[0].setPicture(picture);
        }
        auto& sheet = this->load();
        const platform::ui::Image& image = sheet.Image1[0];
        EXPECT_EQ(sheet.outerWidth(), Where::outerWidth);
        EXPECT_EQ(image.Left() + image.Width(), Where::outerWidth - 150);
        EXPECT_EQ(image.Top(), Where::logoTop);
        // Proportions are kept: height / width equals that of the logo, multiplied out to avoid
        // dividing. The tolerance allows the height to be 15 twips off, one pixel.
        EXPECT_NEAR(image.Height() * logo.width, image.Width() * logo.height, 15.0 * logo.width);
        switch (logo.fit) {
        case Logo::AsIs:
            EXPECT_NEAR(image.Width(), logo.width * 15, 15);
            break;
        case Logo::FillsTheWidth:
            // The logo may reach over the title label's right half but not past its middle.
            EXPECT_GT(image.Left(), sheet.LblReportTitle.Left() + sheet.LblReportTitle.Width() / 2);
            // Height to spare shows that the width was the limit.
            EXPECT_LT(image.Height(), sheet.LblPrintDate.Top() - image.Top());
            break;
        case Logo::FillsTheHeight:
            EXPECT_NEAR(image.Top() + image.Height(), sheet.LblPrintDate.Top(), 1);
            break;
        }
        EXPECT_LE(image.Top() + image.Height(), sheet.LblPrintDate.Top());
    }
}

// The selection can grow under an open preview.
TYPED_TEST(TableSheetsTest, TheCombinedRecordGivesWayToTwentyMeasurements)
{
    std::vector<int> marked;
    // Marks the combined row and measurements 1 to 19, which together just fill the 20 rows.
    for (int element = 0; element < 20; ++element)
        marked.push_back(element);
    this->enter(this->measurements(20), marked);
    this->asHandler([&] { this->page().ChkPV_VIEW.setValue(1); });
    this->openReport();
    // The 21st mark, made after the preview was opened. The table has no row left for it, so the
    // combined record must leave the table.
    this->set().MeasSel[20] = 1;
    auto& sheet = this->load();
    // Row 0 now holds measurement 1. Just the code is compared, so the Pmax of "0" doesn't matter.
    for (int row = 0; row < 20; ++row)
        EXPECT_EQ(this->cell(sheet, Code, row), this->measurement(row + 1, 1, "0")[R::Code]) << row;
    // All 21 curves stay on the chart, the combined one as number 0.
    for (int n = 0; n <= 20; ++n) {
        EXPECT_EQ(this->curvesOn(sheet, this->ivColour(n)), 1) << n;
        EXPECT_EQ(this->curvesOn(sheet, this->pvColour(n)), 1) << n;
    }
    // Colour 0 stays with the combined curve, so the swatch in row k has colour k + 1.
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(sheet.PicIV[k].BackColor(), this->ivColour(k + 1)) << k;
        EXPECT_EQ(sheet.PicPV[k].BackColor(), this->pvColour(k + 1)) << k;
        EXPECT_EQ(sheet.PicIV[k].Top(), sheet.table().column(Code)[k].Top()) << k;
    }
    EXPECT_EQ(sheet.PicCombinedIV.BackColor(), this->ivColour(0));
    EXPECT_EQ(sheet.PicCombinedPV.BackColor(), this->pvColour(0));
    EXPECT_EQ(sheet.PicCombinedIV.Left(), sheet.PicIV[0].Left());
    EXPECT_EQ(sheet.PicCombinedPV.Left(), sheet.PicPV[0].Left());
    // The combined record's own note and swatches must fit between the chart's lower edge and the
    // table header, and end left of the judgement note.
    for (const platform::ui::Control* shown : std::initializer_list<const platform::ui::Control*>{
             &sheet.LblCombinedNote, &sheet.PicCombinedIV, &sheet.PicCombinedPV}) {
        EXPECT_TRUE(shown->Visible());
        EXPECT_GE(shown->Top(), sheet.PicWave.Top() + sheet.PicWave.Height());
        EXPECT_LE(shown->Top() + shown->Height(), sheet.LblTitle[0].Top());
        EXPECT_LE(shown->Left() + shown->Width(), sheet.LblJudgeView.Left());
    }
    EXPECT_GE(sheet.LblCombinedNote.Left(), sheet.PicCombinedIV.Left() + sheet.PicCombinedIV.Width());
    EXPECT_TRUE(this->dialogs().log().empty());
}

// The chart drawn once and frozen. A failing printer
// leaves the window loaded as it was sent.
TYPED_TEST(TableSheetsTest, ThePrintFillsTheSheetOnceAsTheInputsGiveIt)
{
    this->openPreview(3);
    // Collects the texts of every column, hidden ones included, over all 20 rows.
    const auto cells = [this](const auto& sheet) {
        QStringList texts;
        for (int c = 0; c < ReportColumns; ++c)
            for (int row = 0; row < 20; ++row)
                texts << this->cell(sheet, ReportColumn(c), row);
        return texts;
    };
    // The texts are copied out here, because printing loads the window again.
    const QStringList filled = cells(this->load());
    this->setPrintTarget(std::make_unique<FailingPrintTarget>());
    // The answer must be waiting before the print starts, since the failure brings up this message
    // during the call.
    this->dialogs().answer(Answer::Ok, "ERROR No:482");
    this->printSheet();
    // Looks the window up without loading it; a fresh load would hide what the print left behind.
    auto* sheet = (this->program().windows.*TypeParam::slot).loaded();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(cells(*sheet), filled);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(this->curvesOn(*sheet, this->ivColour(n)), 1) << n;
    // A chart drawn a second time would hold its title twice.
    EXPECT_EQ(printedTexts(sheet->PicWave.drawing()).count(this->T(texts::ChartTitle)), 1);
    // The curves above are still found although no live commands remain, so they come from the
    // frozen part of the drawing.
    EXPECT_TRUE(sheet->PicWave.drawing().commands().empty()); // all frozen
}

// Not again under a frozen copy: as many long paths as
// curves (axes and grid are short ones).
TYPED_TEST(TableSheetsTest, ThePrintedChartHoldsEachCurveOnce)
{
    this->openPreview(3);
    this->printSheet();
    ASSERT_EQ(this->printedFiles().size(), 1);
    // Matches 50 or more line-to operators in a row. The quantifier is greedy, so one long path
    // counts once, however many points it has.
    static const QRegularExpression longPath(QStringLiteral(R"((?:[-\d.]+ [-\d.]+ l\n){50,})"));
    const QString drawing = QString::fromLatin1(pdfDrawing(this->printedFiles()[0]));
    int paths = 0;
    for (auto it = longPath.globalMatch(drawing); it.hasNext(); it.next())
        ++paths;
    // Three marked measurements and no combined row; a chart drawn again under its frozen copy
    // would give 6.
    EXPECT_EQ(paths, 3);
}

TYPED_TEST(TableSheetsTest, TheDesktopSessionEndingEndsTheProgram)
{
    this->openPreview();
    auto& sheet = this->load();
    // Sent to the sheet itself: a system close must end the program even when it reaches this
    // window.
    this->asHandler([&] { sheet.requestClose(platform::ui::CloseReason::System); });
    EXPECT_TRUE(this->ended());
}

} // namespace
