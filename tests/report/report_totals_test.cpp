// The report totals in their patterns.
#include "report/core/report_totals.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using report::ReportTotals;

// Pm "0"; Voc "0" below version 8, "0.0" from 8 on; Isc
// "0.00" and "0.000" likewise, "0.0" for models 6 and 7.
// The list's one decimal above 99 does not apply.
TEST(ReportTotals, TheTotalsTakeThePrintPatternsOfTheFirstMeasurement)
{
    // Totals go in as text, as do the version and the model code, so unreadable and missing values
    // can be tried too.
    struct Case {
        ReportTotals totals;
        QString version, modelCode;
        std::array<QString, 3> expected;
    };
    // The step lies at 8 itself: with "7.99" the voltage 411.3 prints as "411", with "8" as
    // "411.3". Model 6 takes 12.340 to "12.3", model 7 takes 12.360 to "12.4". Empty totals and
    // "--" count as zero but still get their pattern, and an empty version is treated as one below
    // 8. A large value is written out without an exponent.
    const Case cases[] = {
        {{"302.00", "411.3", "17.120"}, "7.99", "0", {"302", "411", "17.12"}},
        {{"302.00", "411.3", "17.120"}, "8", "0", {"302", "411.3", "17.120"}},
        {{"302.60", "411.3", "126.1"}, "8.6", "2", {"303", "411.3", "126.100"}},
        {{"302.60", "411.3", "126.1"}, "7", "A", {"303", "411", "126.10"}},
        {{"302.40", "411.3", "12.340"}, "8.6", "6", {"302", "411.3", "12.3"}},
        {{"302.40", "411.3", "12.360"}, "7.5", "7", {"302", "411", "12.4"}},
        {{"1E+15", "0.05", "12.3456"}, "9", "", {"1000000000000000", "0.1", "12.346"}},
        {{}, "7", "0", {"0", "0", "0.00"}},
        {{"--", "--", "--"}, "8.6", "6", {"0", "0.0", "0.0"}},
        {{}, "", "", {"0", "0", "0.00"}},
    };
    for (const Case& c : cases) {
        // Names the failing row by its inputs, since the rows have no names.
        SCOPED_TRACE((c.totals.Isc + " / " + c.version + " / " + c.modelCode).toStdString());
        const report::TotalCaptions captions = report::totalCaptions(c.totals, c.version, c.modelCode);
        EXPECT_EQ((std::array<QString, 3>{captions.pm, captions.voc, captions.isc}), c.expected);
    }
}

} // namespace
