// The data view's combined Pm, Voc and Isc, in the first
// measurement's patterns; the list keeps its own text.
#include "print_support.h"

#include "history/ui/data_view_page.h"

#include <QRegularExpression>

namespace {

using R = instrument::MeasRecord;

// One selection of records with the texts expected for it in both places. The list and the report
// are given apart because they format the same sums differently: 120.1 stays "120.1" in the list
// but becomes "120.100" in a version 8.6 report.
struct ShownTotalsCase {
    const char* name;
    std::vector<ReportWindowTest::Fields> records; // version 8.6 unless given
    // Elements of the selection: 0 is the combined row, k the k-th record.
    std::vector<int> marked;
    QStringList list;   // the data view's totals row: Pm, Voc, Isc
    QStringList report; // LblData 12, 13, 14
};

class ReportTotalsShownTest : public PrintTest, public testing::WithParamInterface<ShownTotalsCase> {};

TEST_P(ReportTotalsShownTest, PreviewAndPageOneShowTheCombinedRecordsTotals)
{
    const ShownTotalsCase& c = GetParam();
    Records records;
    // The number passed is the size before the push, so records count from 1 and agree with the
    // elements in `marked`. A case's own Pmax replaces the "100" given here: 100.4 twice makes
    // 201, where 100 twice would make 200.
    for (const Fields& fields : c.records)
        records.push_back(measurement(int(records.size()) + 1, 1, "100", fields));
    enter(records, c.marked);
    // Has to come after enter, which loads the set being overwritten, and before openReport, or a
    // case with version 7.99 would be reported in the patterns of 8.3.
    holdAsMade(records); // versions below 8.3 as given; list as loaded
    auto& list = page().MfgMeasList;
    EXPECT_EQ((QStringList{list.TextMatrix(1, 6), list.TextMatrix(1, 7), list.TextMatrix(1, 8)}), c.list);

    openReport();
    report::FrmReport& w = preview();
    EXPECT_EQ((QStringList{w.LblData[12].Caption(), w.LblData[13].Caption(), w.LblData[14].Caption()}), c.report);
    // Page 1 is loaded while the preview is open and must repeat its three texts exactly.
    report::print::FrmPrintReport& sheet = loadPage1();
    EXPECT_EQ((QStringList{sheet.LblData[12].Caption(), sheet.LblData[13].Caption(), sheet.LblData[14].Caption()}),
              c.report);
    EXPECT_TRUE(dialogs().log().empty());
}

// Rounded before adding, these would give 200, 360.0 and
// 51.800.
const ReportWindowTest::Fields first{{R::Pmax, "100.4"}, {R::Voc, "360.4"}, {R::Isc, "25.875"}};
// Differs from `first` in Voc, so the mean 360.2 can't be mistaken for the value of either record.
const ReportWindowTest::Fields second{{R::Pmax, "100.4"}, {R::Voc, "360.0"}, {R::Isc, "25.875"}};
// Takes the fields by value, so the shared constants stay as they are and a case changes just its
// own copy.
ReportWindowTest::Fields with(ReportWindowTest::Fields fields, int field, const QString& text)
{
    fields.push_back({field, text});
    return fields;
}
// 25.87 + 25.86 = 51.73; 25.87 + 25.875 = 51.745.
const ReportWindowTest::Fields model0{{R::Pmax, "100.4"}, {R::Voc, "360.4"}, {R::Isc, "25.87"}};
const ReportWindowTest::Fields model6{{R::Pmax, "100.4"}, {R::Voc, "360.0"}, {R::Isc, "25.86"}, {R::ModelCode, "6"}};
// Like model6 but for the code; both codes are expected to cut Isc to one decimal, whatever the
// version.
const ReportWindowTest::Fields model7{{R::Pmax, "100.4"}, {R::Voc, "360.0"}, {R::Isc, "25.86"}, {R::ModelCode, "7"}};
// 120.1: the list shows one decimal above 99.
const ReportWindowTest::Fields large{{R::Pmax, "100.4"}, {R::Voc, "360.4"}, {R::Isc, "60.050"}};

// Pm and Isc are summed and Voc is averaged: 100.4 + 100.4 = 200.8 gives "201", (360.4 + 360.0) /
// 2 gives "360.2". Marking element 0 as well changes nothing, so the combined row is not added to
// its own parts. In the last case records 2 and 3 give 25.87 + 25.875 = 51.745, yet the report
// shows "51.7" because record 1 has model code 6.
INSTANTIATE_TEST_SUITE_P(
    Totals, ReportTotalsShownTest,
    testing::Values(
        // 200.8; 720.4 / 2; 51.75
        ShownTotalsCase{"version 8.6", {first, second}, {1, 2}, {"201", "360.2", "51.750"}, {"201", "360.2", "51.750"}},
        ShownTotalsCase{"the combined row marked too", {first, second}, {0, 1, 2}, {"201", "360.2", "51.750"},
                        {"201", "360.2", "51.750"}},
        ShownTotalsCase{"version 8", {with(first, R::Version, "8"), second}, {1, 2}, {"201", "360.2", "51.750"},
                        {"201", "360.2", "51.750"}},
        ShownTotalsCase{"version 7.99", {with(first, R::Version, "7.99"), second}, {1, 2}, {"201", "360.2", "51.750"},
                        {"201", "360", "51.75"}},
        ShownTotalsCase{"above 99 version 8.6", {large, large}, {1, 2}, {"201", "360.4", "120.1"},
                        {"201", "360.4", "120.100"}},
        ShownTotalsCase{"above 99 version 7.5", {with(large, R::Version, "7.5"), large}, {1, 2}, {"201", "360.4", "120.1"},
                        {"201", "360", "120.10"}},
        ShownTotalsCase{"first measurement model 6", {model6, model0}, {1, 2}, {"201", "360.2", "51.730"},
                        {"201", "360.2", "51.7"}},
        ShownTotalsCase{"first measurement model 7 version 7.5", {with(model7, R::Version, "7.5"), model0}, {1, 2},
                        {"201", "360.2", "51.730"}, {"201", "360", "51.7"}},
        ShownTotalsCase{"second measurement model 6", {model0, model6}, {1, 2}, {"201", "360.2", "51.730"},
                        {"201", "360.2", "51.730"}},
        // Unmarked, the first still gives the patterns.
        ShownTotalsCase{"first measurement model 6 unmarked", {model6, model0, second}, {2, 3},
                        {"201", "360.2", "51.745"}, {"201", "360.2", "51.7"}}),
    [](const testing::TestParamInfo<ShownTotalsCase>& info) {
        // Test names may hold just letters, digits and underscores, so each other character
        // becomes one underscore: "version 7.99" turns into "version_7_99". Two case names must
        // not become equal this way.
        return QString::fromLatin1(info.param.name).replace(QRegularExpression("[^A-Za-z0-9]"), "_").toStdString();
    });

} // namespace
