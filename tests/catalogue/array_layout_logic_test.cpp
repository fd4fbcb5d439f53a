/*
 * Checks the array layout's calculations without opening a window: totals, which counts and group
 * numbers are taken, name lookup, copying of coefficients, and which keys mark an edit. Most tests
 * run a table of inputs against expected results. Totals are mostly compared as shown text, where
 * an empty text means that there is no total and "0" is a real one.
 */
#include "catalogue/core/array_layout_logic.h"
#include "services/edit_keys.h"

#include "platform/ui/keys.h"

#include <gtest/gtest.h>

using namespace catalogue;

namespace {

// Plain C strings, which the loop turns into QString with fromUtf8, since one case holds
// full-width digits.
struct TotalsCase {
    const char *pm, *series, *parallel;
    const char *group, *total; // as shown; empty for no total
};

} // namespace

// Group 0: a fixed 250 x 4 x 1 = 1000 W.
// Overall takes parallel counts as typed, a group
// rounds half to even (2.5: 5000 and 4000).
// "1O" has no total: as 1 it would pass for 10.
TEST(ArrayLayoutTotals, EveryCountThatIsANumberIsTotalled)
{
    // One string is 200 x 10 = 2000 W. A parallel count that is empty, blank or 0 counts as 1,
    // while an empty series count or Pm counts as 0. For 2.5 the group gives 2000 x 2 = 4000 and
    // the overall total 2000 x 2.5 + 1000 = 6000; for 0.4 they are 0 and 800 + 1000 = 1800. Blanks
    // inside a number are passed over, so "1 0" is 10.
    const TotalsCase cases[] = {
        {"200", "10", "", "2000", "3000"},      {"200", "10", "0", "2000", "3000"},
        {"200", "10", " ", "2000", "3000"},     {"200", "10", "1", "2000", "3000"},
        {"200", "10", "2.5", "4000", "6000"},   {"200", "10", "3.5", "8000", "8000"},
        {"200", "10", "1.5", "4000", "4000"},   {"200", "10", "0.5", "0", "2000"},
        {"200", "10", "0.4", "0", "1800"},      {"200", "10", "-1", "-2000", "-1000"},
        {"200", "10", "-2.5", "-4000", "-4000"}, {"200", "10", "2E0", "4000", "5000"},
        {"200", "10", "1e12", "", "2.000000000001E+15"}, // too many strings to round: no group total
        {"200", "1e1", "2", "4000", "5000"},    {"200", "-10", "2", "-4000", "-3000"},
        {"200", " 10 ", "2", "4000", "5000"},   {"200", "1 0", "2", "4000", "5000"},
        {"200", "1.5", "2", "600", "1600"},     {"200", "", "2", "0", "1000"},
        {"200", " ", "2", "0", "1000"},         {"200.5", "10", "2", "4010", "5010"},
        {"", "10", "2", "0", "1000"},           {"200", "1O", "2", "", ""},
        {"200", "l0", "2", "", ""},             {"200", "10a", "2", "", ""},
        {"200", "\uff11\uff10", "2", "", ""}, {"200", "10", "2O", "", ""},
        {"200", "10", "2.5.", "", ""},          {"2O0", "10", "2", "", ""},
        {"abc", "10", "", "", ""},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(std::string(c.pm) + " x " + c.series + " x " + c.parallel);
        std::array<CountedRow, customers::RowCount> rows;
        rows[0] = {"250", "4", ""};
        // Any row from 5 to 9 would do for group 1; one in the middle also checks that rows are
        // assigned to groups by range.
        rows[7] = {QString::fromUtf8(c.pm), QString::fromUtf8(c.series), QString::fromUtf8(c.parallel)}; // group 1
        const LayoutTotals totals = layoutTotals(rows);
        EXPECT_EQ(totalText(totals.total), QString(c.total));
        // A count that is no number takes away its own group's total and the overall one, but must
        // not touch the other groups.
        EXPECT_EQ(totalText(totals.groups[0]), "1000");
        EXPECT_EQ(totalText(totals.groups[1]), QString(c.group));
        // Groups whose rows were left empty have the total 0, not a missing one.
        for (int g = 2; g < customers::BlockCount; ++g)
            EXPECT_EQ(totalText(totals.groups[std::size_t(g)]), "0") << "group " << g;
    }
}

// Rows 0 and 4 are the first and last of group 0, row 49 the last of group 9: 200 x 10 + 250 x 2 x
// 2 = 3000 and 100 x 1 = 100, together 3100.
TEST(ArrayLayoutTotals, RowsAddUpWithinTheirGroups)
{
    std::array<CountedRow, customers::RowCount> rows;
    rows[0] = {"200", "10", ""};
    rows[4] = {"250", "2", "2"};
    rows[49] = {"100", "1", ""};
    const LayoutTotals totals = layoutTotals(rows);
    EXPECT_EQ(totals.total, 3100.0);
    EXPECT_EQ(totals.groups[0], 3000.0);
    EXPECT_EQ(totals.groups[9], 100.0);
    EXPECT_EQ(totalText(5000), "5000");
    EXPECT_EQ(totalText(2437.5), "2437.5");
    EXPECT_EQ(totalText(0), "0");
    EXPECT_EQ(totalText(std::nullopt), "");
}

TEST(ArrayLayoutInput, ParallelCountsThatCannotBeRoundedAreRefused)
{
    // The test is whether the rounded count fits 32 bits: 2147483647.4 rounds down to the largest
    // value and is taken, 2147483648 is one too many. "abc" passes because this check is about
    // size, not about being a number.
    for (const char* taken : {"", "0", "2.5", "-3", "abc", "2147483647", "2147483647.4", "-2147483648"})
        EXPECT_TRUE(parallelCountAccepted(QString(taken))) << taken;
    for (const char* refused : {"1e12", "-1e12", "2147483648", "1D300"})
        EXPECT_FALSE(parallelCountAccepted(QString(refused))) << refused;
}

TEST(ArrayLayoutInput, OnlyWholeGroupNumbersOneToTenAreTaken)
{
    // The result is the position in a list, one less than the number: "3" gives 2. Blanks around
    // the number are accepted, but text after it, as in "3x", is not.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 0},  {"3", 2},  {"10", 9}, {" 7 ", 6},          {"11", std::nullopt}, {"0", std::nullopt},
        {"2.5", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt}, {"x", std::nullopt}, {"3x", std::nullopt},
        {"1e20", std::nullopt},
    };
    for (const auto& [text, position] : cases)
        EXPECT_EQ(groupNumberPosition(QString(text)), position) << text;
}

TEST(ArrayLayoutInput, StoredNamesAreFoundIgnoringCaseAndPositionsOnlyWhileTheyExist)
{
    const QStringList entries{"Sol", "SOLAR", "solar"};
    // The first match wins even if a later entry has the same letter case: "solar" gives 1 for
    // "SOLAR", not 2.
    EXPECT_EQ(findIgnoringCase(entries, "solar"), 1);
    EXPECT_EQ(findIgnoringCase(entries, "sOl"), 0);
    // The whole name has to match; "Sol" at the start of it is not enough.
    EXPECT_EQ(findIgnoringCase(entries, "Solaris"), -1);
    EXPECT_EQ(findIgnoringCase(entries, ""), -1);
    EXPECT_EQ(findIgnoringCase({}, "Sol"), -1);

    // A position is kept from 0 up to one less than the count, so 2 of 3 stays and 3 of 3 becomes
    // -1. An empty list has no position to keep.
    EXPECT_EQ(existingPositionOrNone(2, 3), 2);
    EXPECT_EQ(existingPositionOrNone(3, 3), -1);
    EXPECT_EQ(existingPositionOrNone(-1, 3), -1);
    EXPECT_EQ(existingPositionOrNone(0, 0), -1);
}

TEST(ArrayLayoutCoefficients, CopiedVerbatimIntoTheGroupOnly)
{
    ModuleModel model;
    model.PmTempCoef = "-0.450";
    model.Alpha = "0.0031";
    model.Beta = "-0.12";
    // The leading blank here and the "2E-3" below would be lost if the texts were read as numbers
    // and written out again.
    model.Rs = " 0.35";
    model.K = "2E-3";
    model.CellsV = "10";
    model.CellsH = "6";
    customers::ArrayLayout layout;
    // Sits in the group next to the one written, to catch a write or a clear at the wrong index.
    layout.Alpha[4] = "kept";
    setGroupCoefficients(layout, 3, model);
    EXPECT_EQ(layout.PmTempCoef[3], "-0.450");
    EXPECT_EQ(layout.Alpha[3], "0.0031");
    EXPECT_EQ(layout.Beta[3], "-0.12");
    EXPECT_EQ(layout.Rs[3], " 0.35");
    EXPECT_EQ(layout.K[3], "2E-3");
    EXPECT_EQ(layout.CellsV[3], "10");
    EXPECT_EQ(layout.CellsH[3], "6");
    EXPECT_EQ(layout.Alpha[4], "kept");
    clearGroupCoefficients(layout, 3);
    for (const auto* field : {&layout.PmTempCoef, &layout.Alpha, &layout.Beta, &layout.Rs, &layout.K, &layout.CellsV,
                              &layout.CellsH})
        EXPECT_TRUE((*field)[3].isEmpty());
}

TEST(ArrayLayoutKeys, EditKeysMarkOnlyWithoutModifiers)
{
    namespace key = platform::ui::key;
    // The second value is the shift state, and the cases with 1, 2 and 4 do not mark. Codes 111
    // and 112 sit on either side of a border: the first marks, the second does not. Return, Delete
    // and Back count as edits, while Left, Tab and Escape do not.
    const std::tuple<int, int, bool> cases[] = {
        {'A', 0, true},          {'Z', 0, true},         {'0', 0, true},        {'9', 0, true},
        {key::Numpad0, 0, true}, {111, 0, true},         {key::Space, 0, true}, {key::Delete, 0, true},
        {key::Back, 0, true},    {key::Return, 0, true}, {'C', 2, false},       {'A', 1, false},
        {'5', 4, false},         {key::Left, 0, false},  {key::Tab, 0, false},  {key::F1, 0, false},
        {112, 0, false},         {key::Escape, 0, false},
    };
    for (const auto& [code, shift, marks] : cases)
        EXPECT_EQ(services::marksEdit(code, shift), marks) << code << " " << shift;
}
