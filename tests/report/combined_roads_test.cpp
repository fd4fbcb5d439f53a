// The combined record reads alike everywhere.
#include "print_support.h"

#include "customers/ui/customer_page.h"
#include "platform/ui/keys.h"

namespace {

using R = instrument::MeasRecord;
using report::FrmReport;
using report::ReportColumn;

// Helpers that follow one combined record from the list to the printed sheets. The combined record
// is element 0 of the marks and the measurements count from 1; in the list it stands in row 1,
// with measurement n in row n + 1.
class CombinedRoadsTest : public PrintTest {
protected:
    // The combined row is ticked besides `marked`.
    void enterWith(const std::vector<Fields>& fields, std::vector<int> marked)
    {
        Records records;
        for (const Fields& f : fields)
            records.push_back(measurement(int(records.size()) + 1, 1, "100", f));
        // Element 0 goes in front, which keeps the marks in ascending order.
        marked.insert(marked.begin(), 0);
        enter(records, marked);
    }
    void pickView(int view)
    {
        asHandler([&] { page().SSTab3.setTab(view); });
    }
    // Typed into the list's editor, Enter pressed.
    void editPosition(int row, const QString& typed)
    {
        // The double click carries no position of its own, so the row is set and the mouse is
        // moved and pressed in the middle of column 5 first.
        list().setRow(row);
        const float x = float(middleOf(list(), 5));
        asHandler([&] {
            page().MfgMeasList_MouseMove(0, 0, x, 10);
            page().MfgMeasList_MouseDown(platform::ui::mouse::Left, 0, x, 10);
            page().MfgMeasList_DblClick();
        });
        // If the editor did not open, the text and Enter below would go to a hidden box and prove
        // nothing.
        ASSERT_TRUE(page().TxtPoinrIn[0].Visible());
        page().TxtPoinrIn[0].setText(typed);
        int key = platform::ui::key::Return;
        asHandler([&] { page().TxtPoinrIn_KeyPress(0, key); });
    }
    QString sheetCell(report::print::FrmPrintReport& sheet, ReportColumn column, int row)
    {
        return sheet.table().column(column)[row].Caption();
    }
};

struct IscCase {
    const char* name;
    std::vector<int> marked; // besides the combined row
    QString measured, normalised;
    QString printed; // in the first measurement's 8.6 patterns
};
// GoogleTest finds this overload by the argument's type and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const IscCase& c, std::ostream* out) { *out << c.name; }

// At 800 W/m2 the normalised Isc is 1.25 x the measured.
// Above 99 a combined Isc row shows one decimal, else
// three; the report's totals always three.
class CombinedIscRoadsTest : public CombinedRoadsTest, public testing::WithParamInterface<IscCase> {};

TEST_P(CombinedIscRoadsTest, TheCombinedIscReadsTheSameOnEveryRoad)
{
    const IscCase& c = GetParam();
    enterWith({{{R::Isc, "42.050"}}, {{R::Isc, "42.050"}}, {{R::Isc, "42.000"}}, {{R::Isc, "30.000"}}}, c.marked);
    // Reads the cell afresh at every call, so one name serves for each state the list passes
    // through.
    const auto listIsc = [&] { return list().TextMatrix(1, 8); };
    EXPECT_EQ(listIsc(), c.measured) << "load";
    pickView(1);
    // Makes sure the view really changed; otherwise the normalised value would be compared with a
    // list still showing the measured one.
    ASSERT_EQ(page().SSTab3.Tab(), 1);
    EXPECT_EQ(listIsc(), c.normalised) << "normalised view";
    pickView(0);
    // Switching back must bring the measured value again: the normalised one is for show and may
    // not replace the record's own.
    EXPECT_EQ(listIsc(), c.measured) << "back to the measured view";
    // Row 3 is the second measurement. Editing its position must leave the combined row's Isc as
    // it was, in value and in decimals.
    editPosition(3, "East");
    EXPECT_EQ(list().TextMatrix(3, 5), "East");
    EXPECT_EQ(listIsc(), c.measured) << "position edited";

    EXPECT_EQ(openCustomer("0001").LblMeasDataIsc.Caption(), c.measured) << "customer page";

    // The customer page was opened just before, so the data view is entered again for the report
    // to work on.
    enterDataView("0001");
    openReport();
    // The total and the combined row show the same sum in different patterns: for 126.1 the total
    // reads 126.100 and the row 126.1.
    EXPECT_EQ(preview().LblData[14].Caption(), c.printed) << "preview total";
    EXPECT_EQ(cell(&FrmReport::LblIsc, 0), c.measured) << "preview's combined row";
    report::print::FrmPrintReport& sheet = loadPage1();
    EXPECT_EQ(sheet.LblData[14].Caption(), c.printed) << "page 1 total";
    EXPECT_EQ(sheetCell(sheet, report::Isc, 0), c.measured) << "page 1's combined row";
    EXPECT_EQ(loadCurveSheet().table().column(report::Isc)[0].Caption(), c.measured) << "curve sheet's combined row";
    EXPECT_TRUE(dialogs().log().empty());
}

INSTANTIATE_TEST_SUITE_P(Sums, CombinedIscRoadsTest,
                         testing::Values(IscCase{"above_99", {1, 2, 3}, "126.1", "157.6", "126.100"},
                                         IscCase{"below_99", {3, 4}, "72.000", "90.000", "72.000"}),
                         [](const testing::TestParamInfo<IscCase>& info) { return std::string(info.param.name); });

struct ReadingsCase {
    const char* name;
    std::vector<std::pair<QString, QString>> readings; // cell temperature, irradiance; all ticked
    QString cellTemp, irradiance;
};
void PrintTo(const ReadingsCase& c, std::ostream* out) { *out << c.name; }

// "-----" (not taken) stays out of the mean; with none
// taken the total shows "-----" too.
class CombinedReadingsRoadsTest : public CombinedRoadsTest, public testing::WithParamInterface<ReadingsCase> {};

TEST_P(CombinedReadingsRoadsTest, TheCombinedReadingsLeaveOutTheOnesNotTakenOnEveryRoad)
{
    const ReadingsCase& c = GetParam();
    std::vector<Fields> fields;
    std::vector<int> marked;
    for (const auto& [cellTemp, irradiance] : c.readings) {
        fields.push_back({{R::CellTemp, cellTemp}, {R::Irradiance, irradiance}});
        // The size after the push is the number of the measurement just added, as marks count from
        // 1.
        marked.push_back(int(fields.size()));
    }
    enterWith(fields, marked);
    EXPECT_EQ(list().TextMatrix(1, 10), c.cellTemp) << "list";
    EXPECT_EQ(list().TextMatrix(1, 12), c.irradiance) << "list";
    openReport();
    EXPECT_EQ(cell(&FrmReport::LblCellT, 0), c.cellTemp) << "preview";
    EXPECT_EQ(cell(&FrmReport::LblE, 0), c.irradiance) << "preview";
    report::print::FrmPrintReport& sheet = loadPage1();
    EXPECT_EQ(sheetCell(sheet, report::CellTemp, 0), c.cellTemp) << "page 1";
    EXPECT_EQ(sheetCell(sheet, report::Irradiance, 0), c.irradiance) << "page 1";
}

INSTANTIATE_TEST_SUITE_P(
    Readings, CombinedReadingsRoadsTest,
    testing::Values(
        ReadingsCase{"cell_temperatures_45_5_none_45_5",
                     {{"45.5", "800"}, {"-----", "800"}, {"45.5", "800"}},
                     "45.5",
                     "800"},
        ReadingsCase{"cell_temperatures_45_5_none", {{"45.5", "800"}, {"-----", "800"}}, "45.5", "800"},
        ReadingsCase{"irradiances_800_none_900", {{"40", "800"}, {"40", "-----"}, {"40", "900"}}, "40.0", "850"},
        ReadingsCase{"none_taken", {{"-----", "-----"}, {"-----", "-----"}}, "-----", "-----"}),
    [](const testing::TestParamInfo<ReadingsCase>& info) { return std::string(info.param.name); });

} // namespace
