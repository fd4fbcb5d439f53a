// The report totals in their patterns, report/report_totals.h.
#include "report/report_totals.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using report::ReportTotals;

TEST(ReportTotals, CaptionsFollowTheFirstMeasurementsVersionAndTheOneDecimalCurrents)
{
    struct Case {
        ReportTotals totals;
        QString version;
        std::array<QString, 3> expected;
        bool oneDecimalCurrents = false;
    };
    const Case cases[] = {
        {{"302.00", "411.3", "0.300"}, "7.99", {"302", "411", "0.30"}},
        {{"302.00", "411.3", "0.300"}, "8", {"302", "411.3", "0.300"}},
        {{"1E+15", "0.05", "12.3456"}, "9", {"1000000000000000", "0.1", "12.346"}},
        {{}, "7", {"0", "0", "0.00"}},
        {{"--", "--", "--"}, "8.6", {"0", "0.0", "0.000"}},
        {{}, "", {"0", "0", "0.00"}},
        {{"302.40", "411.3", "12.340"}, "8.6", {"302", "411.3", "12.3"}, true},
        {{"302.60", "411.3", "12.340"}, "7", {"303", "411", "12.3"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.totals.Voc + " / " + c.version).toStdString());
        const report::TotalCaptions captions = report::totalCaptions(c.totals, c.version, c.oneDecimalCurrents);
        EXPECT_EQ((std::array<QString, 3>{captions.pm, captions.voc, captions.isc}), c.expected);
    }
}

} // namespace
