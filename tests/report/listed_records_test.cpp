// A report lists at most 20 records. The combined row, when marked, is listed first while the
// measurements leave it a row; beside 20 measurements it is left out of the preview's table and
// chart and of both printed sheets, its totals standing in the totals block.
#include "print_support.h"

#include "report/print/table_sheet_window.h"

namespace {

using R = instrument::MeasRecord;

struct ListedCase {
    const char* name;
    int measurements; // all marked, the combined row too
    int firstElement; // of the first row: 0 the combined record
};

class ListedRecordsTest : public PrintTest, public testing::WithParamInterface<ListedCase> {
protected:
    // The code row `row` shows: the combined record has none.
    static QString codeOfRow(const ListedCase& c, int row)
    {
        const int element = c.firstElement + row;
        return element == 0 ? QStringLiteral("--") : measurement(element, 1, "0")[R::Code];
    }

    int curvesOn(const report::print::TableSheet& sheet, std::uint32_t colour)
    {
        return int(polylinesIn(sheet.PicWave.drawing(), colour).size());
    }

    void expectSheet(const report::print::TableSheet& sheet, const ListedCase& c)
    {
        for (int row = 0; row < report::print::SheetRows; ++row)
            EXPECT_EQ(sheet.table().column(report::Code)[row].Caption(), codeOfRow(c, row)) << row;
        for (int n = 0; n < report::print::SheetRows; ++n)
            EXPECT_EQ(curvesOn(sheet, ivColour(n)), 1) << n;
        EXPECT_EQ(curvesOn(sheet, ivColour(report::print::SheetRows)), 0);
    }
};

TEST_P(ListedRecordsTest, TwentyRowsAndTwentyCurvesAtMost)
{
    const ListedCase& c = GetParam();
    enterMarked(c.measurements, true);
    openReport();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(program().report.ReportSelCount, c.measurements);

    report::FrmReport& w = preview();
    ASSERT_TRUE(w.VScroll1.Enabled());
    EXPECT_EQ(w.VScroll1.Max(), 10);
    for (const int top : {0, 10}) {
        scrollTo(top);
        for (int row = 0; row < report::TableRows; ++row) {
            EXPECT_EQ(cell(&report::FrmReport::LblCode, row), codeOfRow(c, top + row)) << top << ' ' << row;
            EXPECT_EQ(w.PicIV[row].BackColor(), ivColour(top + row)) << top << ' ' << row;
        }
    }
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(curves(ivColour(n)), 1) << n;
    EXPECT_EQ(curves(ivColour(20)), 0);

    expectSheet(loadPage1(), c);
    expectSheet(loadCurveSheet(), c);
    EXPECT_TRUE(dialogs().log().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, ListedRecordsTest,
                         testing::Values(ListedCase{"19 measurements and the combined row", 19, 0},
                                         ListedCase{"20 measurements without the combined row", 20, 1}),
                         caseName<ListedCase>);

} // namespace
