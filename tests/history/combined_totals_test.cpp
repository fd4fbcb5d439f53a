// Rules: history/core/combined_totals.h.
#include "meas_set_builder.h"

#include "history/core/combined_totals.h"
#include "history/core/corrections.h"
#include "platform/errors.h"
#include "platform/numbers/number_text.h"

#include <gtest/gtest.h>

namespace {

using history::combineSelected;
using history::MeasSet;
using instrument::MeasRecord;
using test_meas::record;
using test_meas::selected;
using R = MeasRecord;
// Field numbers used as indexes next to the named ones of MeasRecord.
constexpr int Efficiency = 13, Area = 20;

// The reference points into the set, so it is good only while the set lives, and another
// combineSelected() changes what it shows.
const history::FieldTexts& combined(MeasSet& set)
{
    combineSelected(set);
    return set.shownCombined.fields;
}

// A single selected measurement goes through the same rounding to text as a sum does, so its
// figures change too: 95.123 becomes "95.12". Ratios are then taken from these rounded texts and
// not from the values read.
TEST(CombinedTotals, OneMeasurement)
{
    MeasSet set = selected({record({{R::Pmax, "95.123"}, {R::Voc, "45.67"}, {R::Isc, "2.5"}, {R::Vpm, "38.04"},
                                    {R::Ipm, "2.5"}, {R::CellTemp, "41.26"}, {R::Irradiance, "812.5"},
                                    {Area, "1.6"}, {R::Rs, "3"}, {R::Version, "8.6"}})},
                           {1});
    const auto& f = combined(set);
    EXPECT_EQ(f[R::Pmax], "95.12");
    EXPECT_EQ(f[R::Voc], "45.7");
    EXPECT_EQ(f[R::Isc], "2.500");
    EXPECT_EQ(f[R::FillFactor], "0.83"); // 95.12 / (45.7 x 2.5), from the stored texts
    EXPECT_EQ(f[R::Vpm], "38.0");
    EXPECT_EQ(f[R::Ipm], "2.500");
    EXPECT_EQ(f[R::CellTemp], "41.3");
    EXPECT_EQ(f[R::Irradiance], "813"); // "0" pattern: halves away from zero
    EXPECT_EQ(f[Area], "1.6");
    EXPECT_EQ(f[Efficiency], "7.31"); // 95.12 / (1.6 x 813) x 100
    // The value 3 read from the record is not carried over, even with only one measurement
    // selected.
    EXPECT_EQ(f[R::Rs], "--");
    EXPECT_EQ(f[R::Version], "8.6");
    // The three totals are the texts of Pmax, Voc and Isc, in this order.
    EXPECT_EQ(history::combinedTotals(set), (std::array<QString, 3>{"95.12", "45.7", "2.500"}));
}

// The limit applies to the sum as rounded to three decimals. 49 + 50.0004 = 99.0004 rounds to
// 99.000, is not above 99 and keeps three decimals; 49 + 50.0005 = 99.0005 rounds to 99.001 and is
// shown with one, as "99.0".
TEST(CombinedTotals, CurrentsAboveNinetyNineLoseTwoDecimals)
{
    struct Case {
        QString a, b, total;
    };
    const Case cases[] = {{"60.1234", "50", "110.1"}, {"49", "50", "99.000"}, {"49", "50.0004", "99.000"},
                          {"49", "50.0005", "99.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total.toStdString());
        // Isc and Ipm get the same inputs, as one rule must hold for both.
        MeasSet set = selected({record({{R::Isc, c.a}, {R::Ipm, c.a}}), record({{R::Isc, c.b}, {R::Ipm, c.b}})},
                               {1, 2});
        const auto& f = combined(set);
        EXPECT_EQ(f[R::Isc], c.total);
        EXPECT_EQ(f[R::Ipm], c.total);
    }
}

// One rule wherever a combined current is shown.
TEST(CombinedTotals, CombinedCurrentText)
{
    // The same limit with the number passed in directly: exactly 99 still has three decimals, and
    // 187.625 above it is cut to one, "187.6".
    const std::pair<double, QString> cases[] = {{126.1, "126.1"},  {187.625, "187.6"}, {99, "99.000"},
                                                {99.0004, "99.000"}, {99.0005, "99.0"},   {72, "72.000"},
                                                {0, "0.000"},       {1234.56, "1234.6"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(history::combinedCurrentText(value), text) << value;
}

TEST(CombinedTotals, VoltagesAreWholeWhenTheFirstMeasurementIsBelowVersionEight)
{
    // Unselected element 1 sets the pattern; Version is the
    // last selected one's.
    MeasSet set = selected({record({{R::Version, "7.5"}}), record({{R::Voc, "45.67"}, {R::Vpm, "30.5"}}),
                            record({{R::Voc, "45.67"}, {R::Vpm, "30.5"}, {R::Version, "8.2"}})},
                           {2, 3});
    const auto& f = combined(set);
    // Both selected records read 45.67 V, so the mean is 45.67 and rounds to 46. The mean of 30.5
    // on the next line is a half and goes up to 31.
    EXPECT_EQ(f[R::Voc], "46");
    EXPECT_EQ(f[R::Vpm], "31");
    EXPECT_EQ(f[R::Version], "8.2");
}

// A zero divisor must not raise an error. Zero area or irradiance turns the efficiency into "Err",
// zero Voc or Isc turns the fill factor into dashes, and neither touches the other result.
TEST(CombinedTotals, EfficiencyErrAndFillFactorDashes)
{
    struct Case {
        const char* name;
        test_meas::Fields fields;
        QString efficiency, fillFactor;
    };
    // By hand: efficiency 100 / (2 x 1000) x 100 = 5.00, fill factor 100 / (40 x 5) = 0.50.
    const test_meas::Fields base{{R::Pmax, "100"}, {R::Voc, "40"}, {R::Isc, "5"}, {Area, "2"}, {R::Irradiance, "1000"}};
    // The extra fields go after the base ones, so a field named twice ends up with the later
    // value.
    const auto with = [&](test_meas::Fields more) {
        test_meas::Fields fields = base;
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    };
    // Irradiance 0.4 is rounded to the text "0" before the division, so it ends as "Err" just like
    // a plain 0.
    const Case cases[] = {
        {"complete", base, "5.00", "0.50"},
        {"irradiance 0", with({{R::Irradiance, "0"}}), "Err", "0.50"},
        {"irradiance 0.4", with({{R::Irradiance, "0.4"}}), "Err", "0.50"}, // "0" pattern first
        {"area 0", with({{Area, "--"}}), "Err", "0.50"},
        {"Voc 0", with({{R::Voc, "0"}}), "5.00", "--"},
        {"Isc --", with({{R::Isc, "--"}}), "5.00", "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeasSet set = selected({record(c.fields)}, {1});
        const auto& f = combined(set);
        EXPECT_EQ(f[Efficiency], c.efficiency);
        EXPECT_EQ(f[R::FillFactor], c.fillFactor);
    }
}

// Only some model codes add an air temperature, and the sum is divided by the number of those that
// did, not by the number selected.
TEST(CombinedTotals, AirTemperatureOfTheModelsThatMeasureIt)
{
    struct Case {
        std::vector<std::pair<QString, QString>> models; // model code, air temperature
        QString airTemp;
    };
    // Codes "A", "j" and "B" add nothing, and with no contributor the result is dashes. In the
    // last case all four count, the empty code and the two-letter one included: (20.0 + 21.5 + 22
    // + 23) / 4 = 21.625, shown as "21.6".
    const Case cases[] = {
        {{{"A", "20.0"}, {"j", "30"}}, "--"},
        // Over the one added, not both (that gives 10.0).
        {{{"6", "20.0"}, {"B", "30"}}, "20.0"},
        {{{"6", "20.0"}, {"", "21.5"}, {"K", "22"}, {"AB", "23"}}, "21.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.airTemp.toStdString());
        std::vector<MeasRecord> records;
        for (const auto& [model, airTemp] : c.models)
            records.push_back(record({{R::ModelCode, model}, {R::AirTemp, airTemp}}));
        MeasSet set = test_meas::set(records);
        std::fill(set.MeasSel.begin() + 1, set.MeasSel.end(), 1);
        EXPECT_EQ(combined(set)[R::AirTemp], c.airTemp);
    }
}

// A reading not taken ("-----", or sensor "2") stays out of its
// mean; with none, "-----" and no efficiency. By hand: 240 W on
// 1.6 m2 each; efficiency = sum Pm / (sum area x mean G).
TEST(CombinedTotals, CellTemperatureAndIrradianceAreAveragedOverTheMeasurementsThatTookThem)
{
    // Both sensors default to "1", present; only the case of the absent sensor sets them to "2".
    struct Reading {
        QString cellTemp, irradiance, tempSensor = "1", irrSensor = "1";
    };
    struct Case {
        const char* name;
        std::vector<Reading> readings; // all selected
        QString cellTemp, irradiance, efficiency;
    };
    // In the case of the absent sensor the second record's 20 and 400 are numbers but are ignored,
    // so the means are 45.5 and 800. Its power and area still count: 480 / (3.2 x 800) x 100 =
    // 18.75.
    const Case cases[] = {
        // (45.5 + 45.5) / 2, not 30.3 over three. 720 / (4.8 x 1000).
        {"one of three without a cell temperature", {{"45.5", "1000"}, {"-----", "1000"}, {"45.5", "1000"}},
         "45.5", "1000", "15.00"},
        {"one of two without a cell temperature", {{"45.5", "1000"}, {"-----", "1000"}}, "45.5", "1000", "15.00"},
        // (40.0 + 45.5) / 2 = 42.75.
        {"two of three with a cell temperature", {{"40.0", "1000"}, {"45.5", "1000"}, {"-----", "1000"}}, "42.8",
         "1000", "15.00"},
        // 480 / (3.2 x 1000) x 100 = 15.00, not twice that.
        {"one of two without irradiance", {{"25", "1000"}, {"25", "-----"}}, "25.0", "1000", "15.00"},
        // (800 + 900) / 2 = 850; 720 / (4.8 x 850) x 100 = 17.647...
        {"one of three without irradiance", {{"25", "800"}, {"25", "-----"}, {"25", "900"}}, "25.0", "850", "17.65"},
        {"a sensor marked absent", {{"45.5", "800"}, {"20", "400", "2", "2"}}, "45.5", "800", "18.75"},
        {"none taken", {{"-----", "-----"}, {"-----", "-----"}}, "-----", "-----", "Err"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MeasRecord> records;
        // Each record adds its 240 W and 1.6 m2 whether or not it has a temperature or an
        // irradiance; three records make 720 W on 4.8 m2.
        for (const Reading& r : c.readings)
            records.push_back(record({{R::CellTemp, r.cellTemp}, {R::Irradiance, r.irradiance},
                                      {R::TempSensor, r.tempSensor}, {R::IrrSensor, r.irrSensor}, {R::Pmax, "240"},
                                      {Area, "1.6"}}));
        MeasSet set = test_meas::set(records);
        std::fill(set.MeasSel.begin() + 1, set.MeasSel.end(), 1);
        const auto& f = combined(set);
        EXPECT_EQ(f[R::CellTemp], c.cellTemp);
        EXPECT_EQ(f[R::Irradiance], c.irradiance);
        EXPECT_EQ(f[Efficiency], c.efficiency);
    }
}

// Run with an empty set and with two unselected records, since both mean that there is nothing to
// combine.
TEST(CombinedTotals, NothingSelectedResetsToDashes)
{
    for (int count : {0, 2}) {
        MeasSet set = selected(std::vector<MeasRecord>(count, record({{R::Pmax, "5"}})), {});
        // Old results are planted first, so that the checks can tell a field that is reset from
        // one that is left alone.
        set.shownCombined.fields[Efficiency] = "7.00";
        set.shownCombined.fields[R::Version] = "8.6";
        set.shownCombined.fields[R::Pmax] = "12.00";
        set.shownCombined.voltage = {1, 2};
        combineSelected(set);
        const auto& c = set.shownCombined;
        // Pmax is planted as "12.00" and must be among the fields that go back to dashes.
        for (int f : history::CombinedDashFields)
            EXPECT_EQ(c.fields[f], "--") << "field " << f;
        // Efficiency and Version are not reset with the others and keep their old texts.
        EXPECT_EQ(c.fields[Efficiency], "7.00");
        EXPECT_EQ(c.fields[R::Version], "8.6");
        EXPECT_TRUE(c.voltage.empty() && c.current.empty() && c.power.empty());
        EXPECT_EQ(history::combinedTotals(set), (std::array<QString, 3>{"--", "--", "--"}));
    }
}

// While the hold is on, combineSelected() returns without writing anything: the fields stay empty
// and do not even get the dashes of an empty selection.
TEST(CombinedTotals, HoldChangesNothing)
{
    MeasSet set = selected({record({{R::Pmax, "5"}})}, {1});
    set.TotalCalcHold = true;
    combineSelected(set);
    EXPECT_EQ(set.shownCombined.fields[R::Pmax], "");
    EXPECT_EQ(set.combined[history::Normalised].fields[R::Pmax], "");
}

TEST(CombinedTotals, TheShownVariantAndTheNormalisedOne)
{
    // 500 W/m2: both views add 2 A (Isc doubled); view 2 also
    // takes 2 A x 0.6 off the voltage. Each view combines its own.
    MeasSet set = selected({record({{R::Irradiance, "500"}, {R::Isc, "2"}, {R::Pmax, "40"}}, {"20"}, {"1"}),
                            record({{R::Irradiance, "500"}, {R::Isc, "2"}, {R::Pmax, "40"}}, {"22"}, {"1"})},
                           {1, 2});
    // The corrected views must be filled before combining, because combineSelected() sums what
    // they hold.
    history::MeasDataCorrect(set, test_meas::layout({test_meas::Block{}}));
    // A copy taken before combining, to prove below which of the stored variants were not written.
    const auto before = set.combined;
    // One call fills two results: shownCombined from the view chosen here, and the normalised
    // variant whatever view is shown.
    set.shown = history::Standard;
    combineSelected(set);
    EXPECT_EQ(set.shownCombined.fields[R::Isc], "8.000");
    // Each voltage drops by 1.2 V: (18.8 + 20.8) / 2 = 19.8. The current is raised from 1 A to 3 A
    // per record, 6 A in all.
    EXPECT_EQ(set.shownCombined.voltage[0], 19.8);
    EXPECT_EQ(set.shownCombined.current[0], 6);
    const auto& normalised = set.combined[history::Normalised];
    EXPECT_EQ(normalised.fields[R::Isc], "8.000");
    // Normalising leaves the voltages alone, so the mean is (20 + 22) / 2.
    EXPECT_EQ(normalised.voltage[0], 21);
    EXPECT_EQ(normalised.fields[R::Pmax], "126.00"); // 2 x 21 V x 3 A
    // Though Standard is the view shown, its result goes to shownCombined only; the Measured and
    // Standard entries of combined keep their contents.
    EXPECT_EQ(set.combined[history::Measured].fields, before[history::Measured].fields);
    EXPECT_EQ(set.combined[history::Standard].fields, before[history::Standard].fields);

    set.shown = history::Measured;
    combineSelected(set);
    // The values as read, without correction: 2 A + 2 A for Isc and 1 A + 1 A on the curve.
    EXPECT_EQ(set.shownCombined.fields[R::Isc], "4.000");
    EXPECT_EQ(set.shownCombined.current[0], 2);
}

// Each 1E308 fits a double, but their sum of 2E308 does not. Combining must raise the error and
// not go on with an infinite total.
TEST(CombinedTotals, AnOverflowRaisesErrorSix)
{
    MeasSet set = selected({record({{R::Pmax, "1E308"}}), record({{R::Pmax, "1E308"}})}, {1, 2});
    try {
        combineSelected(set);
        FAIL() << "no error";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.number(), platform::error::Overflow);
    }
}

} // namespace
