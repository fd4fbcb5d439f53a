// The report totals in their patterns, report/core/report_totals.h.
#include "report/core/report_totals.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using report::ReportTotals;

// Voc follows the first measurement's version; Isc the combined record's own rule whatever the
// version, as the data view and the customer page show it.
TEST(ReportTotals, VocFollowsTheFirstMeasurementsVersionAndIscTheCombinedRule)
{
    struct Case {
        ReportTotals totals;
        QString version;
        std::array<QString, 3> expected;
    };
    const Case cases[] = {
        {{"302.00", "411.3", "0.300"}, "7.99", {"302", "411", "0.300"}},
        {{"302.00", "411.3", "0.300"}, "8", {"302", "411.3", "0.300"}},
        {{"1E+15", "0.05", "12.3456"}, "9", {"1000000000000000", "0.1", "12.346"}},
        {{}, "7", {"0", "0", "0.000"}},
        {{"--", "--", "--"}, "8.6", {"0", "0.0", "0.000"}},
        {{}, "", {"0", "0", "0.000"}},
        {{"302.40", "411.3", "12.340"}, "8.6", {"302", "411.3", "12.340"}},
        {{"302.60", "411.3", "126.1"}, "7", {"303", "411", "126.1"}},
        {{"302.60", "411.3", "187.600"}, "8.6", {"303", "411.3", "187.6"}},
        {{"302.60", "411.3", "99"}, "8.6", {"303", "411.3", "99.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.totals.Isc + " / " + c.version).toStdString());
        const report::TotalCaptions captions = report::totalCaptions(c.totals, c.version);
        EXPECT_EQ((std::array<QString, 3>{captions.pm, captions.voc, captions.isc}), c.expected);
    }
}

} // namespace
