// The preview lists 20 measurements and the combined row;
// on paper it gives way, said beside its colours.
#include "print_support.h"

#include "report/print/ui/table_sheet_window.h"
#include "text/core/text_numbers.h"

namespace {

using R = instrument::MeasRecord;

// The three cases list 20, 21 and 20 records, and scrollMax is that number less 10 in each of
// them.
struct ListedCase {
    const char* name;
    int measurements; // all marked
    bool combined;    // the combined row marked too
    int scrollMax;
    // True just for the case with 21 listed records.
    bool sheetLeavesCombinedOut;
};

class ListedRecordsTest : public PrintTest, public testing::WithParamInterface<ListedCase> {
protected:
    // The combined record has no code.
    static QString codeOfListed(const ListedCase& c, int n)
    {
        // When the combined record is listed it takes n = 0, and n is then the measurement's
        // number. Without it the numbers shift by one, so n = 0 is measurement 1.
        const int element = c.combined ? n : n + 1;
        return element == 0 ? QStringLiteral("--") : measurement(element, 1, "0")[R::Code];
    }
    int listed(const ListedCase& c) const { return c.measurements + (c.combined ? 1 : 0); }

    int curvesOn(const report::print::TableSheet& sheet, std::uint32_t colour)
    {
        // A curve is told by its colour alone, so the count holds only while no two records share
        // a colour.
        return int(polylinesIn(sheet.PicWave.drawing(), colour).size());
    }

    void expectSheet(const report::print::TableSheet& sheet, const ListedCase& c)
    {
        // Codes and colours shift together: with the combined record left out, row 0 expects
        // measurement 1 and colour 1, not colour 0.
        const int first = c.sheetLeavesCombinedOut ? 1 : 0;
        for (int row = 0; row < report::print::SheetRows; ++row) {
            EXPECT_EQ(sheet.table().column(report::Code)[row].Caption(), codeOfListed(c, first + row)) << row;
            EXPECT_EQ(sheet.PicIV[row].BackColor(), ivColour(first + row)) << row;
            EXPECT_EQ(sheet.PicPV[row].BackColor(), pvColour(first + row)) << row;
        }
        // Starts at 0 even when the table leaves the combined record out, since its curve is still
        // drawn.
        for (int n = 0; n < listed(c); ++n)
            EXPECT_EQ(curvesOn(sheet, ivColour(n)), 1) << n;
        EXPECT_EQ(sheet.LblCombinedNote.Visible(), c.sheetLeavesCombinedOut);
        EXPECT_EQ(sheet.PicCombinedIV.Visible(), c.sheetLeavesCombinedOut);
        EXPECT_EQ(sheet.PicCombinedPV.Visible(), c.sheetLeavesCombinedOut);
        if (c.sheetLeavesCombinedOut) {
            EXPECT_EQ(sheet.LblCombinedNote.Caption(), T(texts::SumRowLeftOut));
            EXPECT_EQ(sheet.PicCombinedIV.BackColor(), ivColour(0));
            EXPECT_EQ(sheet.PicCombinedPV.BackColor(), pvColour(0));
        }
    }
};

TEST_P(ListedRecordsTest, ThePreviewListsEveryMarkedRecordAndThePrintedChartsDrawThemAll)
{
    const ListedCase& c = GetParam();
    enterMarked(c.measurements, c.combined);
    asHandler([&] { page().ChkPV_VIEW.setValue(platform::ui::CheckBox::Checked); });
    numberTexts();
    openReport();
    ASSERT_TRUE(loaded());
    // The combined record is not counted, so 19 measurements with it still give 19.
    EXPECT_EQ(program().report.ReportSelCount, c.measurements);

    report::FrmReport& w = preview();
    ASSERT_TRUE(w.VScroll1.Enabled());
    EXPECT_EQ(w.VScroll1.Max(), c.scrollMax);
    // Both ends of the scroll range; with 21 listed, the top at 11 puts listed record 11 in the
    // first row.
    for (const int top : {0, c.scrollMax}) {
        scrollTo(top);
        for (int row = 0; row < report::TableRows; ++row) {
            EXPECT_EQ(cell(&report::FrmReport::LblCode, row), codeOfListed(c, top + row)) << top << ' ' << row;
            EXPECT_EQ(w.PicIV[row].BackColor(), ivColour(top + row)) << top << ' ' << row;
        }
    }
    for (int n = 0; n < listed(c); ++n)
        EXPECT_EQ(curves(ivColour(n)), 1) << n;
    // The first colour past the listed ones must be unused, which catches an extra curve.
    EXPECT_EQ(curves(ivColour(listed(c))), 0);

    expectSheet(loadPage1(), c);
    expectSheet(loadCurveSheet(), c);
    EXPECT_TRUE(dialogs().log().empty());
}

// Twenty records fit the sheet, with or without the combined one among them; the 21st pushes the
// combined one out.
INSTANTIATE_TEST_SUITE_P(
    Rows, ListedRecordsTest,
    testing::Values(ListedCase{"19 measurements and the combined row", 19, true, 10, false},
                    ListedCase{"20 measurements and the combined row", 20, true, 11, true},
                    ListedCase{"20 measurements without the combined row", 20, false, 10, false}),
    caseName<ListedCase>);

} // namespace
