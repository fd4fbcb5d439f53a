// Plain decimals take the quick scan.
#include "platform/numbers/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace {

using platform::numbers::val;

// Compares bits, not values, so that 0.0 and -0.0 count as different.
TEST(PlainDecimal, QuickScanReadsAsTheFullScan)
{
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937_64 random(1505);
    // Mostly digits, plus what makes a text plain or not.
    const std::string alphabet = "0123456789012345678901234567890123456789.-.-+ eE";
    std::uniform_int_distribution<std::size_t> character(0, alphabet.size() - 1);
    // Covers the empty text and goes past the fifteen digits plainDecimal still takes.
    std::uniform_int_distribution<int> length(0, 20);
    for (int i = 0; i < 300000; ++i) {
        std::string text(std::size_t(length(random)), ' ');
        for (char& c : text)
            c = alphabet[character(random)];
        const double quick = val(std::string_view(text));
        const double full = val(QStringView(QString::fromLatin1(text)));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(quick), std::bit_cast<std::uint64_t>(full)) << '"' << text << '"';
    }
}

// The digits are the number without its point, sign included, and the decimals count those after
// the point: "598.0" is 5980 and 1.
TEST(PlainDecimal, PartsOfTheText)
{
    using platform::numbers::plainDecimal;
    EXPECT_EQ(plainDecimal("598.0")->digits, 5980);
    EXPECT_EQ(plainDecimal("598.0")->decimals, 1);
    EXPECT_EQ(plainDecimal("-.5")->digits, -5);
    EXPECT_EQ(plainDecimal("7.")->decimals, 0);
    EXPECT_EQ(plainDecimal("123456789012345")->digits, 123456789012345);
    // Sixteen digits are one too many; a whole number of fifteen is still exact in a double.
    EXPECT_FALSE(plainDecimal("1234567890123456"));
    EXPECT_FALSE(plainDecimal("12345678901234567890123"));
    EXPECT_FALSE(plainDecimal("1.2.3"));
    EXPECT_FALSE(plainDecimal("-"));
    EXPECT_FALSE(plainDecimal("."));
    EXPECT_FALSE(plainDecimal("+1"));
    EXPECT_FALSE(plainDecimal(""));
}

} // namespace
