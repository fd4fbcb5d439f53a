// Rules: history/core/combined_totals.h.
#include "meas_set_builder.h"

#include "history/core/combined_totals.h"
#include "platform/numbers/number_text.h"

#include <gtest/gtest.h>

namespace {

using history::combineSelected;
using history::MeasSet;
using instrument::MeasRecord;
using test_meas::record;
using test_meas::selected;
using R = MeasRecord;
// Selection numbers start at 1, so {1, 3} leaves out the middle record of 7 V and 7 A. Point 0
// gives (30 + 31) / 2 = 30.5 V and 5 + 6 = 11 A, and the power is the product of those two
// results, 335.5 W.
TEST(CombinedCurve, CurveAveragesVoltagesAndAddsCurrents)
{
    MeasSet set = selected({record({}, {"30", "0.1"}, {"5", "0.2"}), record({}, {"7"}, {"7"}),
                            record({}, {"31", "0.2"}, {"6", "0.1"})},
                           {1, 3});
    combineSelected(set);
    const auto& c = set.shownCombined;
    ASSERT_EQ(c.voltage.size(), 120u);
    EXPECT_EQ(c.voltage[0], 30.5);
    EXPECT_EQ(c.current[0], 11);
    EXPECT_EQ(c.power[0], 335.5);
    EXPECT_EQ(c.voltage[1], 0.15); // sums read back from 15 digits: 0.1 + 0.2 = 0.3
    EXPECT_EQ(c.current[1], 0.3);
    EXPECT_EQ(c.power[1], 0.045);
    // The records hold two points at most; the rest of the 120 read as 0.
    EXPECT_EQ(c.voltage[119], 0);
}

// Repeats the summing step by step in the test and compares exact doubles, so a change in the
// order of adding or in the place of rounding shows up.
TEST(CombinedCurve, SumsAreRoundedToFifteenDigitsAtEachStep)
{
    // Each step's sum is read back from 15 digits. Point p
    // mixes the first p % 12 + 1 kinds. Point 118 reaches 16
    // digits (1E-6 + 149 x 9999999); point 119 cancels
    // (1234.6 - 1234.5 reads back as 0.0999999999999091).
    const QString kinds[] = {"12.345", "0.5", "7",  "0.001",   "1E3",   " 7",
                             "+3",     "123.4567891", "", "999.999", "-0.25", "-.5"};
    std::vector<MeasRecord> records;
    // A fixed seed gives the same values on every run; the unsigned product wraps at 32 bits,
    // which is well defined.
    std::uint32_t seed = 1;
    const auto next = [&] { return (seed = seed * 1103515245 + 12345) >> 16; };
    for (int k = 0; k < 150; ++k) {
        std::vector<QString> volts, amps;
        for (int p = 0; p < 118; ++p) {
            // Point 0 draws only "12.345", point 11 any of the twelve texts, among them an empty
            // one and one with a leading space.
            volts.push_back(kinds[next() % (p % 12 + 1)]);
            amps.push_back(kinds[next() % (p % 12 + 1)]);
        }
        // The tiny value comes first, so it is in the sum from the start and drops out only when
        // the sum has grown past 1E9.
        volts.push_back(k == 0 ? ".000001" : "9999999");
        amps.push_back(k == 0 ? ".000001" : "9999999");
        // Records after the second give an empty text, which adds 0 and leaves the cancelled sum
        // as it is.
        volts.push_back(k == 0 ? "1234.6" : k == 1 ? "-1234.5" : "");
        amps.push_back(volts.back());
        records.push_back(record({}, volts, amps));
    }
    MeasSet set = test_meas::set(records);
    std::fill(set.MeasSel.begin(), set.MeasSel.end(), 1);
    combineSelected(set);
    std::vector<double> volts(120, 0.0), amps(120, 0.0);
    for (const MeasRecord& r : records)
        for (int p = 0; p < 120; ++p) {
            // Rounding once after the loop would give other last digits, so it must happen at
            // every addition.
            volts[p] = platform::numbers::round15(platform::numbers::val(r.point(R::RowVoltage, p)) + volts[p]);
            amps[p] = platform::numbers::round15(platform::numbers::val(r.point(R::RowCurrent, p)) + amps[p]);
        }
    EXPECT_EQ(amps[118], 1489999851); // the 1E-6 is lost at the 16th digit
    EXPECT_EQ(amps[119], 0.0999999999999091);
    for (int p = 0; p < 120; ++p) {
        SCOPED_TRACE(p);
        // The voltage is divided by the 150 records and rounded once more; the current stays a
        // plain sum.
        EXPECT_EQ(set.shownCombined.voltage[p], platform::numbers::round15(volts[p] / 150));
        EXPECT_EQ(set.shownCombined.current[p], amps[p]);
    }
}

TEST(CombinedCurve, PointCountOfTheSelected)
{
    struct Case {
        std::vector<std::pair<QString, QString>> records; // version, point total
        int points;
    };
    // Versions 8.6 and 7.5 count as 120 points whatever their point total says, 0 or 500. Where
    // the counts differ, the smaller one is expected: 200 and 150 give 150, 120 and 50 give 50.
    const Case cases[] = {
        {{{"8.6", "0"}, {"7.5", "500"}}, 120},
        {{{"99", "200"}, {"99", "150"}}, 150},
        {{{"8.6", "0"}, {"99", "50"}}, 50},
        {{{"99", "3000"}, {"99", "2049"}}, 2049},
        {{}, 120},
    };
    for (const Case& c : cases) {
        std::vector<MeasRecord> records;
        for (const auto& [version, total] : c.records)
            records.push_back(record({{R::Version, version}, {R::PointTotal, total}}, {"1"}, {"1"}));
        records.push_back(record({{R::Version, "99"}, {R::PointTotal, "10"}})); // not selected
        MeasSet set = test_meas::set(records);
        // Element 0 stands for no measurement and is skipped; the last record stays unselected, as
        // its 10 points would otherwise change the count. Without other records the range is empty
        // and nothing is selected.
        std::fill(set.MeasSel.begin() + 1, set.MeasSel.end() - 1, 1);
        EXPECT_EQ(history::combinedPointCount(set), c.points);
        combineSelected(set);
        // With nothing selected the count is still 120, but the curve itself is left empty.
        EXPECT_EQ(int(set.shownCombined.voltage.size()), c.records.empty() ? 0 : c.points);
    }
}

} // namespace
