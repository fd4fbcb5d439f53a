// No preview open: the sheets show only their inputs.
#include "print_support.h"

#include "text/core/text_numbers.h"

#include <QPixmap>

namespace {

using namespace report;
using report::print::SheetInputs;
using report::print::TableSheet;

// Fills the sheets directly from a SheetInputs, without the preview that supplies them in the
// other print tests.
class SheetInputsTest : public PrintTest {
protected:
    static QString cell(const TableSheet& sheet, ReportColumn column, int row)
    {
        return sheet.table().column(column)[row].Caption();
    }
    static int curvesOn(TableSheet& sheet, std::uint32_t colour)
    {
        return int(polylinesIn(sheet.PicWave.drawing(), colour).size());
    }
};

// Set: combined row and three marked. Inputs: 2 and 3,
// with their own customer, history, totals, view, logo.
TEST_F(SheetInputsTest, PageOneAndTheCurveSheetShowWhatTheyAreHandedWithoutAPreview)
{
    // Marks 0 to 3 in the loaded set, while the inputs below mark 2 and 3. A sheet that looked at
    // the set's own selection would show other rows.
    enterMarked(3, true);
    numberTexts();
    ASSERT_FALSE(loaded());
    QPixmap logo(300, 60);
    logo.fill(Qt::red);
    customers::UserRecord customer;
    customer.ManageNo = "0042";
    customer.Name = "Handed";
    customers::WorkHistory work;
    work.Date = "2030/01/02";
    work.Title = "handed roof";
    work.Memo = "handed memo";
    // Every value here differs from what the program holds or could work out: totals of 7, 8 and 9
    // can't come from these records, so a recalculation would show up.
    const SheetInputs inputs{.customer = customer,
                             .history = work,
                             .records = set(),
                             .marked = {2, 3},
                             .totals = {"7", "8", "9"},
                             .logo = logo,
                             .view = {.view = 1, .pvCurves = true, .judgementShown = false},
                             .plot = program().plot};

    print::FrmPrintReport& page1 = program().windows.FrmPrintReport.get();
    page1.fill(inputs);
    // Label index on page 1 and the input expected in it.
    const std::pair<int, QString> fields[] = {{0, "0042"},        {1, "Handed"}, {10, "2030/01/02"},
                                              {11, "handed roof"}, {12, "7"},     {13, "8"},
                                              {14, "9"},           {15, "handed memo"}};
    for (const auto& [k, text] : fields)
        EXPECT_EQ(page1.LblData[k].Caption(), text) << k;
    print::FrmPrintWave& curves = program().windows.FrmPrintWave.get();
    curves.fill(inputs);
    // Both sheets share the table, legend, chart and logo through TableSheet, so one loop checks
    // them.
    for (TableSheet* sheet : std::initializer_list<TableSheet*>{&page1, &curves}) {
        SCOPED_TRACE(sheet == &page1 ? "page 1" : "curve sheet");
        // Mark 2 is the second measurement, at index 1 of the set, and takes the first row.
        EXPECT_EQ(cell(*sheet, Code, 0), set().measurements[1].record[MeasRecord::Code]);
        EXPECT_EQ(cell(*sheet, Code, 1), set().measurements[2].record[MeasRecord::Code]);
        EXPECT_EQ(cell(*sheet, Code, 2), "");
        // Colours follow the place among the marked elements, not the measurement number:
        // measurements 2 and 3 get colours 0 and 1, and colour 2 stays unused.
        EXPECT_EQ(curvesOn(*sheet, ivColour(0)), 1);
        EXPECT_EQ(curvesOn(*sheet, pvColour(1)), 1);
        EXPECT_EQ(curvesOn(*sheet, ivColour(2)), 0);
        EXPECT_EQ(sheet->PicIV[1].BackColor(), ivColour(1));
        EXPECT_TRUE(sheet->PicPV[0].Visible());
        EXPECT_FALSE(sheet->LblJudgeView.Visible());
        // The texts are numbered, so the caption proves which text was chosen for view 1.
        EXPECT_EQ(sheet->LblMeasType.Caption(), T(texts::ViewNames[1]));
        EXPECT_EQ(sheet->Image1[0].Picture().toImage(), logo.toImage());
    }
    // Filling the sheets must not have loaded the preview behind the test's back.
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(dialogs().log().empty());
}

} // namespace
