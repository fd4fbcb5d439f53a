/*
 * Pins down how number texts are read and how doubles are written and rounded, by tables of inputs
 * with their exact results. val() takes the number a text begins with and gives 0 when there is
 * none, while parseNumber() and parseInt32() refuse a text with anything left over. general()
 * writes up to fifteen digits and fixed() a set count of decimals; round15() must equal general()
 * read back through val(). At the end an overflow is run through guarded() up to its message box.
 */
#include "platform/error_box.h"
#include "platform/numbers/number_text.h"
#include "support/program_fixture.h"

#include <cmath>
#include <iomanip>
#include <random>
#include <vector>
#include <limits>
#include <string>

using namespace platform;
using namespace platform::numbers;

namespace {

constexpr double largest = std::numeric_limits<double>::max();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

struct ValCase {
    const char* text;
    double expected;
};

// Reading stops at the first character that cannot continue the number: "1.2.3" ends at the second
// point, "1E5.5" after the exponent and "&O19" before the 9, which is no octal digit. A leading 0
// does not mean octal. &HFFFF fills 16 bits and reads as -1, while &H10000 needs more and stays
// 65536; past 32 bits the result is 0.
const ValCase valCases[] = {
    {"", 0},
    {"abc", 0},
    {"  12.5abc", 12.5},
    {"081", 81},
    {"-.5", -0.5},
    {"+3", 3},
    {"5.", 5},
    {"1.2.3", 1.2},
    {"--1", 0},
    {".", 0},
    {"-", 0},
    {"1,5", 1},
    // Blanks, tabs and LFs are skipped anywhere; CR is not.
    {"1 2", 12},
    {" - 3", -3},
    {"1\t2\n3", 123},
    {"1 . 5 E 2", 150},
    {"12\r", 12},
    {"\r12", 0},
    // "E" or "D" exponents; an incomplete one is not read.
    {"1.5E3", 1500},
    {"5.2E-03", 0.0052},
    {"1.5e+2x", 150},
    {"2D2", 200},
    {"2d-1", 0.2},
    {"1E", 1},
    {"1E+", 1},
    {"1E5.5", 100000},
    // Out of range: saturated, never infinite; tiny is 0.
    {"1E999", largest},
    {"-1E999", -largest},
    {"1E-999", 0},
    {"1E99999999999999999999", largest},
    // &H, &O: 16-bit, then 32-bit signed.
    {"&H1F", 31},
    {"&h1f", 31},
    {"&O17", 15},
    {"&HFFFF", -1},
    {"&H8000", -32768},
    {"&H10000", 65536},
    {"&HFFFFFFFF", -1},
    {"&H100000000", 0},
    {"&H", 0},
    {"&X1", 0},
    {"-&H10", 0},
    {"&O19", 1},
};

TEST(NumbersVal, ReadsTheLeadingNumberOfBothTextKinds)
{
    for (const auto& [text, expected] : valCases) {
        EXPECT_EQ(val(std::string_view(text)), expected) << '"' << text << '"';
        EXPECT_EQ(val(QString::fromLatin1(text)), expected) << '"' << text << '"';
    }
}

TEST(NumbersVal, NeverGivesNegativeZero)
{
    // Checked by the sign bit because -0.0 == 0 holds, so a plain comparison would let a negative
    // zero through.
    for (const char* text : {"-0", "-0.000", "-0E5", "-1E-999"})
        EXPECT_FALSE(std::signbit(val(std::string_view(text)))) << text;
}

TEST(NumbersVal, NonAsciiEndsTheNumber)
{
    // Full-width digits are not digits here, and a no-break space is not skipped as an ordinary
    // blank is.
    EXPECT_EQ(val(QString::fromUtf8("１２")), 0);
    EXPECT_EQ(val(QString::fromUtf8("12３")), 12);
    EXPECT_EQ(val(QString::fromUtf8("\u00a012")), 0);
    // The literal is split because a 3 right after \x80 would be read as another hex digit.
    EXPECT_EQ(val(std::string_view("12\xe3\x80\x80" "3")), 12);
}

TEST(NumbersVal, LongTextsKeepEveryDigit)
{
    const std::string zeros(100, '0');
    EXPECT_EQ(val(std::string_view(zeros + "1.5")), 1.5);
    EXPECT_EQ(val(std::string_view("1" + std::string(70, '0'))), 1e70);
    // The 1 is the 81st decimal, so the value is 10^-81 * 10^85 = 10^4.
    EXPECT_EQ(val(std::string_view("0." + std::string(80, '0') + "1E85")), 1e4);
    // Long runs of zeros still count toward the magnitude.
    EXPECT_EQ(val(std::string_view("0." + zeros + "1E-400")), 0);
    EXPECT_EQ(val(std::string_view(zeros + "1E400")), largest);
}

struct GeneralCase {
    double value;
    const char* expected;
};

TEST(NumbersGeneral, FifteenDigitsAndTheEFormThresholds)
{
    // The value is rounded to fifteen digits before the form is chosen: 999999999999999.9 becomes
    // 10^15 and so takes the E form, which begins there. At the small end 0.0001 is still written
    // plainly and 0.000015 is not. Exponents have at least two digits, and NaN and infinity are
    // written as 0.
    const GeneralCase cases[] = {
        {0.1 + 0.2, "0.3"},
        {-0.5, "-0.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {100, "100"},
        {-123.456, "-123.456"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {-2.5e20, "-2.5E+20"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.000099999999999999999, "0.0001"},
        {0.000015, "1.5E-05"},
        {-1e-5, "-1E-05"},
        {1e-300, "1E-300"},
        {infinity, "0"},
        {nan, "0"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(general(value), expected) << value;
}

TEST(NumbersGeneral, ReadsBackToTheSameText)
{
    for (double value : {0.1 + 0.2, 1.0 / 3, -273.15, 5.2e-3, 1.23456789012345e-7, 6.02214076e23, largest}) {
        const QString text = general(value);
        // Texts are compared, not values, since 1/3 cut to fifteen digits reads back as another
        // double. The largest double is written as 1.79769313486232E+308, which is past the range;
        // val() saturates it to the same double, and the text comes out the same.
        EXPECT_EQ(general(val(text)), text);
    }
}

struct FixedCase {
    double value;
    int decimals;
    const char* expected;
};

// Corrections store a number as its text reads back.
TEST(NumbersRound15, EqualsTheGeneralFormReadBack)
{
    // The seed is fixed, so each run tests the same values and a failure can be repeated.
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 20);
    std::vector<double> values = {0.1 + 0.2, 8.897 + 8.898, 391.0 * 8.897, 1.0 / 3.0, 2.0 / 3.0, 999999999999999.4,
                                  999999999999999.6, 1e-5, 1.5e-5, 0.000015, 1e15, 1e22, 1e300, -1e-300, 5e-324};
    for (int i = 0; i < 200000; ++i) {
        const double scale = std::pow(10.0, exponent(random));
        values.push_back((unit(random) - 0.5) * scale);
        values.push_back(std::round(unit(random) * 1e6) / 1e3 * (1000.0 / (200 + 1000 * unit(random))));
        // A tie of 15-digit decimals, and its neighbours.
        const double tie = (std::floor(unit(random) * 9e14 + 1e14) * 10 + 5) / std::pow(10.0, exponent(random) + 12);
        // Sixteen digits ending in 5 lie half way between two fifteen-digit numbers, where the
        // smallest error tips the rounding. The doubles just below and above are added to catch a
        // wrong decision on either side.
        values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)});
    }
    // Stops at the first mismatch among about a million values, and prints it with 17 digits,
    // enough to identify the double.
    for (double value : values)
        ASSERT_EQ(platform::numbers::round15(value), platform::numbers::val(platform::numbers::general(value)))
            << std::setprecision(17) << value;
}

TEST(NumbersFixed, RoundsTheDecimalValueHalfAwayFromZero)
{
    // Rounding works on the fifteen-digit decimal form, not on the binary value: the double for
    // 2.675 lies slightly below it, yet gives 2.68. For the same reason 1234567890123456789 keeps
    // fifteen digits and ends in zeros. 16 decimals are cut to 15 and -1 is raised to 0.
    const FixedCase cases[] = {
        {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-0.5, 0, "-1"},
        {-12.3456, 2, "-12.35"},
        {123.456, 1, "123.5"},
        {0.95, 1, "1.0"},
        {9.9996, 3, "10.000"},
        {0.0005, 3, "0.001"},
        {-0.0005, 3, "-0.001"},
        {0.00049, 3, "0.000"},
        {5, 3, "5.000"},
        {0, 3, "0.000"},
        {1e20, 0, "100000000000000000000"},
        {1234567890123456789.0, 1, "1234567890123460000.0"},
        {1e-20, 2, "0.00"},
        // A result that rounds to zero carries no sign.
        {-0.4, 0, "0"},
        {-0.0004, 3, "0.000"},
        {-0.0, 1, "0.0"},
        // Decimals clamp to 0..15; NaN and infinity read as 0.
        {1.23456, 7, "1.2345600"},
        {0.0042, 5, "0.00420"},
        {0.5, 11, "0.50000000000"},
        {1.5, 16, "1.500000000000000"},
        {1.5, -1, "2"},
        {nan, 2, "0.00"},
        {-infinity, 0, "0"},
    };
    for (const auto& [value, decimals, expected] : cases)
        EXPECT_EQ(fixed(value, decimals), expected) << value << " with " << decimals;
}

TEST(NumbersFixed, LargestDoubleIsWrittenInFull)
{
    const QString text = fixed(-largest, 3);
    // One sign, 309 digits before the point, then the point and three decimals.
    EXPECT_EQ(text.size(), 1 + 309 + 4);
    EXPECT_TRUE(text.startsWith("-179769313486232000"));
    EXPECT_TRUE(text.endsWith("000.000"));
}

struct RoundCase {
    double value;
    std::optional<std::int32_t> expected;
};

TEST(NumbersRound, HalfToEvenWithinThirtyTwoBits)
{
    // Halves go to the even neighbour, unlike in fixed(). The range is checked after rounding:
    // -2147483648.5 goes to -2147483648 and fits, while 2147483647.5 goes to 2147483648 and does
    // not.
    const RoundCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {-0.4, 0},
        {2147483647.4, 2147483647},
        {-2147483648.5, -2147483648},
        {2147483647.5, std::nullopt},
        {-2147483649.0, std::nullopt},
        {1e10, std::nullopt},
        {infinity, std::nullopt},
        {nan, std::nullopt},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(tryRoundToInt32(value), expected) << value;
        if (expected) {
            EXPECT_EQ(roundToInt32(value), *expected) << value;
        } else {
            // Where tryRoundToInt32 gives no value, roundToInt32 must raise Overflow for the same
            // input.
            try {
                roundToInt32(value);
                ADD_FAILURE() << value << " gave no error";
            } catch (const RuntimeError& error) {
                EXPECT_EQ(error.number(), error::Overflow) << value;
            }
        }
    }
}

TEST(NumbersParseNumber, TakesOnlyAWholeNumberText)
{
    // Blanks inside the number are skipped as in val(), but an incomplete exponent makes "1e" fail
    // here, where val() would give 1. A number too large is not refused: it saturates.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {" 4 5.5 ", 45.5},
        {"-1.25E2", -125},
        {"&HFFFF", -1},
        {"99999999999", 99999999999.0},
        {"1E999", largest},
        {"", std::nullopt},
        {"--", std::nullopt},
        {"1.5x", std::nullopt},
        {"1e", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseNumber(QString::fromLatin1(text)), expected) << '"' << text << '"';
}

struct ParseCase {
    const char* text;
    std::optional<std::int32_t> expected;
};

TEST(NumbersParseInt32, TakesOnlyAWholeNumberText)
{
    // Fractions are rounded half to even, so "1.5" and "2.5" both give 2. Unlike parseNumber(), a
    // value outside 32 bits is refused, beginning with 2147483648, one past the largest.
    const ParseCase cases[] = {
        {" 7 ", 7},
        {"081", 81},
        {"1.5", 2},
        {"2.5", 2},
        {"-1", -1},
        {"+4", 4},
        {"1 2", 12},
        {"1e3", 1000},
        {"&HFF", 255},
        {"-2147483648", -2147483648},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"1.5x", std::nullopt},
        {"7 x", std::nullopt},
        {"1e", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"99999999999", std::nullopt},
        {"2147483648", std::nullopt},
        {"1E999", std::nullopt},
        {"&H100000000", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseInt32(QString::fromLatin1(text)), expected) << '"' << text << '"';
}

TEST(NumbersRoundUp, NextWholeNumberAwayFromZero)
{
    // Away from zero on both sides, so -2.1 gives -3 where a ceiling would give -2. Whole numbers
    // stay as they are, even 1e300, far beyond any integer type.
    const std::pair<double, double> cases[] = {
        {2.1, 3}, {-2.1, -3}, {3, 3}, {-3, -3}, {0, 0}, {-0.0001, -1}, {1e-9, 1}, {1e300, 1e300},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundUp(value), expected) << value;
    EXPECT_FALSE(std::signbit(roundUp(-0.0)));
}

class NumbersErrorBox : public ProgramFixture {};

TEST_F(NumbersErrorBox, OverflowShowsErrorSix)
{
    // The answer is set up before the call because the box comes up inside guarded().
    dialogs().answer(dialogs::Answer::Ok, "ERROR No:6 ");
    // 3E9 reads well as a double but exceeds 2147483647, so the rounding raises the error;
    // guarded() shows it under the given title and returns the fallback -1.
    const int result = guarded(dialogs(), "FormLoad", -1, [] { return roundToInt32(val(std::string_view("3E9"))); });
    EXPECT_EQ(result, -1);
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].title, "FormLoad");
}

} // namespace
