/*
 * Runs MeasDataCorrect on small sets of records written out by hand and compares the results with
 * values that follow from the formulas. Each test builds a set, passes it on with an array layout,
 * and reads back the two corrected copies left beside each record: normalised (view 1) and
 * standard (view 2). The middle group of a record's code picks the string whose coefficients
 * apply. The call changes the set in place, so flags and shown view are read from the same set
 * afterwards.
 */
#include "meas_set_builder.h"

#include "history/core/corrections.h"
#include "platform/numbers/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

// Numbers are compared as text, so that last-bit noise from steps such as 20 - 3 x 0.6 does not
// fail a test when both sides print as 18.2.
std::vector<QString> texts(const std::vector<double>& values)
{
    std::vector<QString> out;
    for (double v : values)
        out.push_back(general(v));
    return out;
}

TEST(Corrections, OnePointToStandardConditionsWithCoefficientsScaledBySeriesAndParallel)
{
    // Per module, scaling to the string's alpha 0.004, beta -0.5,
    // Rs 0.6, K 0.002: alpha x parallel, beta x series, Rs and K
    // x series / parallel. At 800 W/m2 and 45 C:
    // I = 7 + 8 x (1000 / 800 - 1) + 0.004 x (25 - 45) = 8.92 A and
    // V = 400 - 0.6 x (8.92 - 7) - 0.002 x 8.92 x (25 - 45) - 0.5 x (25 - 45) = 409.2048 V.
    const Block blocks[] = {
        {.alpha = "0.004", .beta = "-0.5", .rs = "0.6", .k = "0.002", .series = "1", .parallel = "1"},
        {.alpha = "0.002", .beta = "-0.25", .rs = "0.6", .k = "0.002", .series = "2", .parallel = "2"},
        {.alpha = "0.002", .beta = "-0.5", .rs = "1.2", .k = "0.004", .series = "1", .parallel = "2"},
        {.alpha = "0.001", .beta = "-0.125", .rs = "0.6", .k = "0.002", .series = "4", .parallel = "4"},
    };
    // All four blocks come to the same string, so one set of expected values serves the loop. The
    // third, 1 in series and 2 in parallel, gives alpha 0.002 x 2 = 0.004, beta -0.5 x 1, Rs 1.2 x
    // 1 / 2 = 0.6 and K 0.004 x 1 / 2 = 0.002.
    for (const Block& block : blocks) {
        SCOPED_TRACE(("series " + block.series + " parallel " + block.parallel).toStdString());
        MeasSet set = test_meas::set(
            {record({{R::Irradiance, "800"}, {R::CellTemp, "45"}, {R::Isc, "8.0"}}, {"400"}, {"7.0"})});
        EXPECT_TRUE(MeasDataCorrect(set, layout({block})).empty());
        const auto& m = set.measurements[0];
        EXPECT_EQ(general(m.standard.current[0]), "8.92");
        EXPECT_EQ(general(m.standard.voltage[0]), "409.2048");
        // View 1 has no alpha term, so the current is 7 + 8 x 0.25 = 9 A. With f = -0.076 the
        // voltage becomes 400 - 400 x f = 430.4 V.
        EXPECT_EQ(general(m.normalised.current[0]), "9");
        // View 1's voltage is then scaled by f = 0.95 x (-0.4 / 100) x (45 - 25).
        EXPECT_EQ(general(m.normalised.voltage[0]), "430.4");
    }
}

TEST(Corrections, HalfIrradianceAtTwentyFiveDegrees)
{
    // 1000 / 500 - 1 = 1, so the whole Isc of 3 A is added to each current: 3, 2, 0 become 6, 5,
    // 3. At 25 C the alpha, beta and K terms are zero.
    MeasSet set = test_meas::set(
        {record(ownCurve(3, {{R::Irradiance, "500"}, {R::Isc, "3"}}), {"0", "10", "20"}, {"3", "2", "0"})});
    MeasDataCorrect(set, layout({Block{}}));
    const auto& m = set.measurements[0];
    EXPECT_EQ(texts(m.normalised.current), (std::vector<QString>{"6", "5", "3"}));
    EXPECT_EQ(texts(m.normalised.voltage), (std::vector<QString>{"0", "10", "20"}));
    EXPECT_EQ(m.normalised.fields[R::Isc], "6");
    EXPECT_EQ(m.normalised.fields[R::Pmax], "60.00"); // 20 V x 3 A, no temperature term
    EXPECT_EQ(texts(m.standard.current), (std::vector<QString>{"6", "5", "3"}));
    EXPECT_EQ(texts(m.standard.voltage), (std::vector<QString>{"-1.8", "8.2", "18.2"})); // - 3 A x 0.6
}

TEST(Corrections, IrradianceThatIsNotAboveZero)
{
    // View 1 counts an irradiance that is not above zero as 1 W/m2: the factor is 1000 / 1 - 1 =
    // 999, and Isc becomes 2 x 1000. View 2 leaves the irradiance term out for 0 and for dashes,
    // but computes with -5: (-200 - 1) x 2 = -402, less 0.06 for alpha.
    struct Case {
        QString irradiance;
        double normalisedAdd, standardAdd; // added to every current: (1000 / G - 1) x Isc + alpha term
    };
    // T 40: view 2 adds (25 - 40) x 0.004 = -0.06 to the current; Isc 2.
    const Case cases[] = {
        {"0", 999 * 2, -0.06}, {"-----", 999 * 2, -0.06}, {"-5", 999 * 2, (1000 / -5.0 - 1) * 2 - 0.06}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.irradiance.toStdString());
        const auto fields = ownCurve(1, {{R::Irradiance, c.irradiance}, {R::CellTemp, "40"}, {R::Isc, "2"}});
        MeasSet set = test_meas::set({record(fields, {"30"}, {"1.5"})});
        MeasDataCorrect(set, layout({Block{}}));
        const auto& m = set.measurements[0];
        EXPECT_TRUE(set.IrrTempMissing); // "0" and "-5" are no irradiance, as "-----" is
        // The expected sum is printed and read back, because EXPECT_EQ compares doubles exactly
        // and the digits that general does not print must be gone from it.
        EXPECT_EQ(m.normalised.current[0], val(general(1.5 + c.normalisedAdd)));
        EXPECT_EQ(m.normalised.fields[R::Isc], "2000");
        EXPECT_EQ(m.standard.current[0], val(general(1.5 + c.standardAdd)));
    }
}

TEST(Corrections, WithoutAStringOnlyTheIrradianceIsNormalised)
{
    // None of these middle groups names a string. Without one there are no coefficients, so 45 C
    // changes nothing, and just Isc x (1000 / 500 - 1) = 2 A is added to the currents: 2 and 1
    // become 4 and 3.
    for (const QString code : {"0001-00-05", "0001-11-05", "0001-.1-05"}) {
        SCOPED_TRACE(code.toStdString());
        MeasSet set = test_meas::set({record(
            ownCurve(2, {{R::Code, code}, {R::Irradiance, "500"}, {R::CellTemp, "45"}, {R::Isc, "2"}}),
            {"10", "20"}, {"2", "1"})});
        MeasDataCorrect(set, customers::ArrayLayout{}); // a valid string would set two flags here
        const auto& m = set.measurements[0];
        EXPECT_EQ(m.normalised.fields[R::Pmax], "60.00"); // 20 V x 3 A, no Pnom term
        EXPECT_EQ(texts(m.standard.voltage), (std::vector<QString>{"10", "20"}));
        EXPECT_EQ(texts(m.standard.current), (std::vector<QString>{"4", "3"}));
        EXPECT_FALSE(set.StcCoefMissing || set.ArrayMissing[0] || set.PmTempMissing || set.IrrTempMissing);
    }
}

TEST(Corrections, ReadinessFlags)
{
    using Unread = history::UnreadArrayValue;
    // One change to a complete layout or record, and what the call must then report. The five
    // flags stand in the order of the expectations at the end of the test; a case without unread
    // expects no unreadable value.
    struct Case {
        const char* name;
        std::vector<std::pair<int, QString>> fields;
        std::function<void(customers::ArrayLayout&)> change;
        bool pmTemp, stcCoef, irrTemp, noArray, mixed;
        std::optional<history::UnreadArrayValue> unread; // in a named row of the measured string
    };
    // Returns a change for later use. It copies r and model, since the change is applied after row
    // has returned.
    const auto row = [](int r, const char* model) {
        return [=](customers::ArrayLayout& l) { l.Row[r].Model = model; };
    };
    // Rows 0 to 4 belong to string 1 and row 5 opens string 2, so 1O in row 4 is reported for
    // string 1 and 1O in row 5 is not. An empty Series means no usable row, while text that is not
    // a number is reported with its zero-based string, its kind and the text itself. That report
    // needs a model in the row and a measurement with points on that string. A record without
    // points raises no flag, whatever else is wanting.
    const Case cases[] = {
        {"complete", {}, [](auto&) {}, false, false, false, false, false},
        {"Series empty", {}, [](auto& l) { l.Row[0].Series = ""; }, false, false, false, true, false},
        {"no model", {}, [](auto& l) { l.Row[0].Model = ""; }, false, false, false, true, false},
        {"M1 M2 M1", {}, [&](auto& l) { row(2, "M2")(l), row(4, "M1")(l); }, false, false, false, false, true},
        {"Alpha empty", {}, [](auto& l) { l.Alpha[0] = ""; }, false, true, false, false, false},
        {"K empty", {}, [](auto& l) { l.K[0] = ""; }, false, true, false, false, false},
        {"PmTempCoef empty", {}, [](auto& l) { l.PmTempCoef[0] = ""; }, true, false, false, false, false},
        {"no temperature sensor", {{R::TempSensor, "2"}}, [](auto&) {}, false, false, true, false, false},
        {"no irradiance sensor", {{R::IrrSensor, "2"}}, [](auto&) {}, false, false, true, false, false},
        {"cell temperature -----", {{R::CellTemp, "-----"}}, [](auto&) {}, false, false, true, false, false},
        {"irradiance 0", {{R::Irradiance, "0"}}, [](auto&) {}, false, false, true, false, false},
        {"irradiance -3", {{R::Irradiance, "-3"}}, [](auto&) {}, false, false, true, false, false},
        {"no points", {{R::Version, "99"}, {R::PointTotal, "0"}, {R::TempSensor, "2"}},
         [](auto& l) { l.Alpha[0] = "", l.Row[0].Model = ""; }, false, false, false, false, false},
        {"Series 1O", {}, [](auto& l) { l.Row[0].Series = "1O"; }, false, false, false, false, false, {{0, Unread::Series, "1O"}}},
        {"Parallel 2x", {}, [](auto& l) { l.Row[0].Parallel = "2x"; }, false, false, false, false, false,
         {{0, Unread::Parallel, "2x"}}},
        {"Pm 2O0", {}, [](auto& l) { l.Row[0].Pm = "2O0"; }, false, false, false, false, false, {{0, Unread::Pm, "2O0"}}},
        {"1O in row 4", {}, [](auto& l) { l.Row[4] = {"M1", "1O", "1"}; }, false, false, false, false, false,
         {{0, Unread::Series, "1O"}}},
        {"1O in string 2, which has no coefficients", {{R::Code, "0001-02-01"}},
         [](auto& l) { l.Row[5] = {"M1", "10", "1O"}; }, true, true, false, false, false, {{1, Unread::Parallel, "1O"}}},
        {"numbers", {}, [](auto& l) { l.Row[0] = {"M1", " 1e1", "2.5", "-250"}; }, false, false, false, false, false},
        {"1O without a model", {}, [](auto& l) { l.Row[4].Series = "1O"; }, false, false, false, false, false},
        {"1O in another string", {}, [](auto& l) { l.Row[5] = {"M1", "1O"}; }, false, false, false, false, false},
        {"1O without points", {{R::Version, "99"}, {R::PointTotal, "0"}}, [](auto& l) { l.Row[0].Series = "1O"; },
         false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        customers::ArrayLayout l = layout({Block{}});
        c.change(l);
        MeasRecord r = record({});
        for (const auto& [field, text] : c.fields)
            r[field] = text;
        MeasSet set = test_meas::set({r});
        set.PmTempMissing = set.StcCoefMissing = set.IrrTempMissing = true; // cleared first
        set.ArrayMissing = {true, true};
        // No case expects string 9 or this text, so a value left over from before the call would
        // fail each one.
        set.ArrayValueUnread = history::UnreadArrayValue{9, Unread::Pm, "stale"};
        MeasDataCorrect(set, l);
        EXPECT_EQ(set.PmTempMissing, c.pmTemp);
        EXPECT_EQ(set.StcCoefMissing, c.stcCoef);
        EXPECT_EQ(set.IrrTempMissing, c.irrTemp);
        EXPECT_EQ(set.ArrayMissing[0], c.noArray);
        EXPECT_EQ(set.ArrayMissing[1], c.mixed);
        EXPECT_EQ(set.ArrayValueUnread, c.unread);
    }
}

TEST(Corrections, GreatestPowerFirstPointWinsAndNonePositiveKeepsTheRecord)
{
    // A valid string's view-1 Vpm is the read one (scaled by 1);
    // the string-less record shows the tie.
    const auto tied = [](const char* code) {
        // The powers are 10 x 4 = 40, 20 x 2 = 40 and 5 x 1 = 5. Vpm and Ipm start as 1, which is
        // not the point of greatest power, so a value that was not replaced shows.
        return record(ownCurve(3, {{R::Code, code}, {R::Vpm, "1"}, {R::Ipm, "1"}}), {"10", "20", "5"}, {"4", "2", "1"});
    };
    MeasSet tie = test_meas::set({tied("0001-01-01"), tied("0001-00-01")});
    MeasDataCorrect(tie, layout({Block{}}));
    for (const auto* view : {&tie.measurements[0].standard, &tie.measurements[1].normalised}) {
        EXPECT_EQ(view->fields[R::Vpm], "10");
        EXPECT_EQ(view->fields[R::Ipm], "4");
    }
    // View 1 of a valid string takes Ipm from the point found but Vpm from the record.
    EXPECT_EQ(tie.measurements[0].normalised.fields[R::Vpm], "1");
    EXPECT_EQ(tie.measurements[0].normalised.fields[R::Ipm], "4");

    // 3 x 0.1 > 1 x 0.3 as doubles, but both read back 0.3:
    // the first wins.
    MeasSet close = test_meas::set({record(ownCurve(2), {"1", "3"}, {"0.3", "0.1"})});
    MeasDataCorrect(close, layout({Block{}}));
    EXPECT_EQ(close.measurements[0].standard.fields[R::Vpm], "1");
    EXPECT_EQ(close.measurements[0].standard.fields[R::Ipm], "0.3");

    // Only Pm coefficients: view 2 is as read; powers 0, -2.
    const Block flat{.alpha = "0", .beta = "0", .rs = "0", .k = "0"};
    // No power is above zero: 0 x 0 = 0 and -1 x 2 = -2. So no point is chosen and the record's
    // Vpm and Ipm stay in use.
    const auto negative = [](const char* code) {
        return record(ownCurve(2, {{R::Code, code}, {R::CellTemp, "45"}, {R::Vpm, "123"}, {R::Ipm, "4.5"}}),
                      {"0", "-1"}, {"0", "2"});
    };
    MeasSet set = test_meas::set({negative("0001-01-01"), negative("0001-00-01")});
    MeasDataCorrect(set, layout({flat}));
    const auto& valid = set.measurements[0];
    EXPECT_EQ(valid.normalised.fields[R::Pmax], "240.00"); // 3000 x -0.004 x -20
    // The record's Vpm is still scaled by 1 - f: 123 x 1.076 = 132.348 V.
    EXPECT_EQ(valid.normalised.fields[R::Vpm], general(123 - 123 * (0.95 * -0.004 * 20)));
    EXPECT_EQ(valid.normalised.fields[R::Ipm], "4.5");
    // View 2 gives a bare 0 when no power is positive, where view 1 prints two decimals.
    EXPECT_EQ(valid.standard.fields[R::Pmax], "0");
    EXPECT_EQ(valid.standard.fields[R::Vpm], "123");
    EXPECT_EQ(valid.standard.fields[R::Ipm], "4.5");
    // Without a string neither the Pnom term nor the scaling of Vpm applies.
    const auto& invalid = set.measurements[1];
    EXPECT_EQ(invalid.normalised.fields[R::Pmax], "0.00");
    EXPECT_EQ(invalid.normalised.fields[R::Vpm], "123");
}

TEST(Corrections, RecordWithoutPointsStillGetsItsTotals)
{
    // Isc and Voc come from the record's fields, and Isc still doubles at 500 W/m2. Pmax comes
    // from the points: with none it is 0, and the record's 60 W is not used. The fill factor is
    // then 0 over a product that is not zero, so it prints as 0.00 and not as dashes.
    MeasSet set = test_meas::set({record(
        ownCurve(0, {{R::Irradiance, "500"}, {R::Isc, "2"}, {R::Voc, "40"}, {R::Pmax, "60"}}))});
    MeasDataCorrect(set, layout({Block{}}));
    const auto& m = set.measurements[0];
    EXPECT_TRUE(m.normalised.voltage.empty());
    EXPECT_TRUE(m.standard.current.empty());
    EXPECT_EQ(m.normalised.fields[R::Isc], "4");
    EXPECT_EQ(m.normalised.fields[R::Pmax], "0.00");
    EXPECT_EQ(m.normalised.fields[R::FillFactor], "0.00");
    EXPECT_EQ(m.standard.fields[R::Isc], "4");
    EXPECT_EQ(m.standard.fields[R::Voc], "38.8"); // the translated Voc: 40 - (4 - 2) x 0.6
    EXPECT_EQ(m.standard.fields[R::Pmax], "0");
}

TEST(Corrections, VocZeroGivesNoFillFactor)
{
    // The fill factor divides by Voc x Isc, here 0 x 2, so both views show dashes in place of a
    // number.
    MeasSet set = test_meas::set({record(ownCurve(0, {{R::Isc, "2"}, {R::Voc, "0"}}))});
    MeasDataCorrect(set, layout({Block{}}));
    EXPECT_EQ(set.measurements[0].normalised.fields[R::FillFactor], "--");
    EXPECT_EQ(set.measurements[0].standard.fields[R::FillFactor], "--");
}

TEST(Corrections, ElementZeroIsPreparedAndTheMeasuredViewShown)
{
    MeasSet set = test_meas::set({record({{R::Aux13, "7"}})});
    // The shown view and the combined curve start with leftovers, so that the checks below can
    // tell a reset from a value that was merely untouched.
    set.shown = history::Standard;
    set.shownCombined.voltage = {1, 2};
    MeasDataCorrect(set, layout({Block{}}));
    EXPECT_EQ(set.shown, history::Measured);
    for (const auto* element : {&set.combined[0], &set.combined[1], &set.combined[2], &set.shownCombined}) {
        EXPECT_TRUE(element->voltage.empty());
        for (int f = 0; f < R::FieldCount; ++f) {
            // Fields listed in CombinedDashFields hold dashes and the others are empty. The count
            // must be exactly 1, so a field listed twice would fail as well.
            const bool dash = std::ranges::count(history::CombinedDashFields, f) == 1;
            EXPECT_EQ(element->fields[f], dash ? "--" : "") << "field " << f;
        }
    }
    // Uncorrected fields are the record's.
    EXPECT_EQ(set.measurements[0].normalised.fields[R::Aux13], "7");
    EXPECT_EQ(set.measurements[0].standard.fields[R::Code], "0001-01-01");
}

} // namespace
