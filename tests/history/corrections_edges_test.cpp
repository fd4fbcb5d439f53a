// history/core/corrections.h beyond its formulas.
#include "meas_set_builder.h"

#include "history/core/corrections.h"
#include "platform/numbers/number_text.h"

#include <gtest/gtest.h>

namespace {

using history::MeasDataCorrect;
using history::MeasSet;
using instrument::MeasRecord;
using platform::numbers::general;
using platform::numbers::val;
using test_meas::Block;
using test_meas::layout;
using test_meas::ownCurve;
using test_meas::record;
using R = MeasRecord;

TEST(CorrectionEdges, CountsCarryOverToABlockWithoutANamedRow)
{
    // Block 2 has coefficients but no row: it takes series 2 /
    // parallel 1 from the one before (kept, only flagged).
    customers::ArrayLayout l = layout({Block{.series = "2"}, Block{.b = 1, .model = ""}});
    // The two records differ only in their code, so equal voltages below show that block 2 was
    // corrected with the counts of block 1.
    const auto at45 = [](const char* code) {
        return record(ownCurve(1, {{R::Code, code}, {R::CellTemp, "45"}, {R::Isc, "8"}}), {"400"}, {"7"});
    };
    MeasSet set = test_meas::set({at45("0001-01-01"), at45("0002-02-01")});
    MeasDataCorrect(set, l);
    // The flag reports the missing row but does not stop the correction.
    EXPECT_TRUE(set.ArrayMissing[0]);
    // I2 = 7 - 20 x 0.004 = 6.92; V2 = 400 + (-20)(-0.5 x 2) - (-0.08)(0.6 x 2) - 6.92 (0.002 x 2)(-20).
    const double expected = val(general(400 + 20.0 + 0.096 + 0.5536));
    // The expected sum is 420.6496. It was turned into text and back by general() and val(), so it
    // can be compared exactly with the stored voltage.
    EXPECT_EQ(set.measurements[0].standard.voltage[0], expected);
    EXPECT_EQ(set.measurements[1].standard.voltage[0], expected);
}

// The voltage at which the current reaches zero is found between two points, or by extending the
// curve's last fall when it stops above zero. Without a usable fall there is no value.
TEST(CorrectionEdges, StandardVocComesFromTheCurve)
{
    struct Case {
        const char* name;
        std::vector<double> v, i;
        std::optional<double> voc;
    };
    // Ending at (20 V, 1 A) after (10 V, 3 A), the line falls 2 A per 10 V and meets zero at 25 V;
    // zero points after that do not change it. With a flat end the line runs from the last higher
    // current, (0 V, 3 A), through (20 V, 1 A) to 30 V.
    const Case cases[] = {
        {"crosses zero", {0, 10, 20, 30}, {5, 2, -1, -4}, 10 + 10 * 2 / 3.0},
        {"ends above zero", {0, 10, 20}, {5, 3, 1}, 25},
        {"tail clipped to 0", {0, 10, 20, 20}, {5, 3, 1, 0}, 25},
        {"empty points after", {0, 10, 20, 0, 0}, {5, 3, 1, 0, 0}, 25},
        {"flat end", {0, 10, 20}, {3, 1, 1}, 30},
        {"one point", {10}, {1}, std::nullopt},
        {"no current", {0, 10}, {0, -1}, std::nullopt},
        {"flat current", {0, 10}, {1, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(history::standardVoc(c.v, c.i), c.voc);
    }

    // 1000 W/m2, 25 C: view 2 keeps the curve; Voc 35 V (its
    // zero crossing), not the 40 read.
    MeasSet set = test_meas::set({record(
        ownCurve(3, {{R::Isc, "8"}, {R::Voc, "40"}, {R::Pmax, "200"}}), {"0", "30", "40"}, {"8", "6", "-2"})});
    MeasDataCorrect(set, layout({Block{}}));
    // Between (30 V, 6 A) and (40 V, -2 A) the current reaches zero at 30 + 10 x 6 / 8 = 37.5 V.
    EXPECT_EQ(set.measurements[0].standard.fields[R::Voc], "37.5");
    // The 180 W is the curve's best point, 30 V x 6 A, used in place of the 200 W read.
    EXPECT_EQ(set.measurements[0].standard.fields[R::FillFactor], "0.60"); // 180 / (37.5 x 8)
}

TEST(CorrectionEdges, AnOverflowKeepsThatMeasurementAsRead)
{
    // At 0.5 W/m2 the current is scaled by 1000 / 0.5 = 2000, which takes 1E308 out of the range
    // of a double.
    const auto loud = record(ownCurve(2, {{R::Isc, "1E308"}, {R::Irradiance, "0.5"}}), {"1", "2"}, {"3", "4"});
    MeasSet set = test_meas::set({loud, record(ownCurve(1, {{R::Irradiance, "500"}, {R::Isc, "1"}}), {"5"}, {"1"})});
    // The result lists the measurements that could not be corrected, counted from 1.
    EXPECT_EQ(MeasDataCorrect(set, layout({Block{}})), std::vector<int>{1});
    for (const auto* view : {&set.measurements[0].normalised, &set.measurements[0].standard}) {
        EXPECT_EQ(view->fields, loud.fields);
        EXPECT_EQ(view->voltage, (std::vector<double>{1, 2}));
        EXPECT_EQ(view->current, (std::vector<double>{3, 4}));
    }
    // The failure stays with its own measurement: the second is still raised by 1 x (1000 / 500 -
    // 1) = 1 A, from 1 A to 2 A.
    EXPECT_EQ(set.measurements[1].normalised.current, std::vector<double>{2});
}

TEST(CorrectionEdges, AFileThatCouldNotBeReadSetsNoFlag)
{
    // An unreadable file's empty record must not refuse the
    // corrected views; a read record keeps its flags.
    struct Case {
        const char* name;
        std::vector<MeasRecord> records;
        bool irrTemp;
    };
    MeasRecord versionOnly; // a file of its "VER," line alone was read
    versionOnly[R::Version] = "8.6";
    // A wholly empty record is passed over wherever it stands, but one filled field is enough to
    // count as read, and then a missing irradiance sets the flag.
    const Case cases[] = {
        {"empty record first", {MeasRecord{}, record({})}, false},
        {"empty record last", {record({}), MeasRecord{}}, false},
        {"only empty records", {MeasRecord{}, MeasRecord{}}, false},
        {"irradiance empty", {record({{R::Irradiance, ""}})}, true},
        {"only a version line read", {record({}), versionOnly}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeasSet set = test_meas::set(c.records);
        MeasDataCorrect(set, layout({Block{}}));
        EXPECT_EQ(set.IrrTempMissing, c.irrTemp);
        // The other flags must stay clear in all five cases, so the one checked above is the only
        // one an incomplete record sets here.
        EXPECT_FALSE(set.StcCoefMissing || set.PmTempMissing || set.ArrayMissing[0] || set.ArrayMissing[1]);
    }
}

} // namespace
