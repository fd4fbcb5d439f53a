// The report totals, report/report_totals.h.
#include "report/report_totals.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using report::ReportTotals;
using report::TotalSums;
using R = instrument::MeasRecord;

struct Values {
    QString pm, voc, isc;
};

TotalSums sums(const std::vector<Values>& measurements)
{
    TotalSums sums;
    for (const Values& v : measurements) {
        history::FieldTexts f;
        f[R::Pmax] = v.pm;
        f[R::Voc] = v.voc;
        f[R::Isc] = v.isc;
        sums.add(f);
    }
    return sums;
}

TEST(ReportTotals, EachValueRoundedAsShownThenSummed)
{
    struct Case {
        std::vector<Values> measurements;
        QString pm, voc, isc;
    };
    const Case cases[] = {
        {{{"1", "1", "0.1"}, {"1", "1", "0.2"}}, "2", "1", "0.3"},
        {{{"1", "412", "1"}, {"1", "411", "1"}, {"1", "411", "1"}}, "3", "411.333333333333", "3"},
        {{{"12.5", "", ""}, {"", "", ""}, {"abc", "", ""}}, "13", "0", "0"},
        // 13 + 100; (11 + 9) / 2; 2.3 + 2.3
        {{{"12.7abc", "10.5", "2.25"}, {"100.4", "9.4", "2.349"}}, "113", "10", "4.6"},
        // 0 + 1; (-2 + 2) / 2; -0.1 + 0: halves away from zero
        {{{"-0.4", "-1.5", "-0.05"}, {"0.5", "2", "0.04"}}, "1", "0", "-0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.pm + " / " + c.voc + " / " + c.isc).toStdString());
        const ReportTotals t = sums(c.measurements).totals();
        EXPECT_EQ((std::array<QString, 3>{t.Pm, t.Voc, t.Isc}), (std::array<QString, 3>{c.pm, c.voc, c.isc}));
    }
}

TEST(ReportTotals, NothingAddedGivesEmptyTexts)
{
    const ReportTotals t = TotalSums().totals();
    EXPECT_EQ((std::array<QString, 3>{t.Pm, t.Voc, t.Isc}), (std::array<QString, 3>{"", "", ""}));
}

TEST(ReportTotals, CaptionsFollowTheFirstMeasurementsVersionAndTheCombinedModel)
{
    struct Case {
        ReportTotals totals;
        QString version;
        std::array<QString, 3> expected;
        QString combinedModelCode = {};
    };
    const Case cases[] = {
        {{"302", "411.333333333333", "0.3"}, "7.99", {"302", "411", "0.30"}},
        {{"302", "411.333333333333", "0.3"}, "8", {"302", "411.3", "0.300"}},
        {{"1E+15", "0.05", "12.3456"}, "9", {"1000000000000000", "0.1", "12.346"}},
        {{}, "7", {"0", "0", "0.00"}},
        {{}, "8.6", {"0", "0.0", "0.000"}},
        {{}, "", {"0", "0", "0.00"}},
        {{"302", "411.333333333333", "12.34"}, "8.6", {"302", "411.3", "12.3"}, "6"},
        {{"302", "411.333333333333", "12.34"}, "7", {"302", "411", "12.3"}, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.totals.Voc + " / " + c.version).toStdString());
        const report::TotalCaptions captions = report::totalCaptions(c.totals, c.version, c.combinedModelCode);
        EXPECT_EQ((std::array<QString, 3>{captions.pm, captions.voc, captions.isc}), c.expected);
    }
}

} // namespace
