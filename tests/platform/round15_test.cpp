// Fast path, exact integers or text: each must give the
// general form read back, to the bit.
#include "platform/numbers/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <random>
#include <vector>

namespace {

using platform::numbers::general;
using platform::numbers::round15;
using platform::numbers::val;

// Compares bit patterns because == would take -0.0 for 0.0 and would fail a NaN against itself.
// The first mismatch ends the helper and prints 17 digits, enough to rebuild the very double that
// failed.
void expectTextReadBack(const std::vector<double>& values)
{
    for (double value : values) {
        const double byText = val(general(value));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(round15(value)), std::bit_cast<std::uint64_t>(byText))
            << std::setprecision(17) << value << " reads back as " << byText;
    }
}

// Plus the doubles up to three steps either side.
void pushWithNeighbours(std::vector<double>& values, double value)
{
    // One call adds seven values: the value itself, three below and three above.
    values.push_back(value);
    double below = value, above = value;
    for (int step = 0; step < 3; ++step) {
        below = std::nextafter(below, -INFINITY);
        above = std::nextafter(above, INFINITY);
        values.insert(values.end(), {below, above});
    }
}

TEST(Round15, AnyBitPattern)
{
    // Fixed seeds make a failure repeatable. Raw patterns bring in infinities, NaNs and
    // subnormals: an exponent of all ones turns up about once in 2,048, so near 195 times here.
    std::mt19937_64 random(1501);
    std::vector<double> values;
    for (int i = 0; i < 400000; ++i)
        values.push_back(std::bit_cast<double>(random()));
    expectTextReadBack(values);
}

TEST(Round15, EveryMagnitudeTheShortcutReaches)
{
    std::mt19937_64 random(1502);
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    std::vector<double> values;
    for (int exponent = -12; exponent <= 17; ++exponent) {
        pushWithNeighbours(values, std::pow(10.0, exponent));
        pushWithNeighbours(values, -std::pow(10.0, exponent));
        for (int i = 0; i < 20000; ++i)
            values.push_back((i % 2 ? 1 : -1) * unit(random) * std::pow(10.0, exponent));
    }
    // Powers of two from about 9e-13 to 1.2e18 span much the same range. The gap between doubles
    // changes at them, so the steps below are half as wide as those above.
    for (int exponent = -40; exponent <= 60; ++exponent)
        pushWithNeighbours(values, std::ldexp(1.0, exponent));
    expectTextReadBack(values);
}

// As corrections make them: point texts of up to 7
// characters, and coefficients.
TEST(Round15, SumsAndProductsOfShortDecimals)
{
    std::mt19937_64 random(1503);
    std::uniform_int_distribution<int> digits(0, 9999999);
    std::uniform_int_distribution<int> places(0, 6);
    // For example, digits 1234567 with 3 places gives 1234.567. Zero can come up, but no negative
    // value.
    const auto shortDecimal = [&] { return digits(random) / std::pow(10.0, places(random)); };
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i) {
        const double a = shortDecimal(), b = shortDecimal(), c = shortDecimal();
        // b is never negative, so b + 1 is at least 1 and the division cannot meet zero.
        values.insert(values.end(), {a, a * b, a + b, a - b * c, a * (1000 / (b + 1) - 1), a - a * 0.0171, (a - b) * c});
    }
    expectTextReadBack(values);
}

// Ties of 15-digit decimals, exact or nearly; doubles
// whose scaled product is a half.
TEST(Round15, HalfwayBetweenFifteenDigitDecimals)
{
    std::mt19937_64 random(1504);
    std::uniform_int_distribution<std::int64_t> fifteen(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> exponent(-10, 16);
    std::vector<double> values;
    for (int i = 0; i < 50000; ++i) {
        const double scale = std::pow(10.0, exponent(random));
        // A sixteenth digit of 5 is put after the fifteen: 123456789012345 becomes
        // 1.234567890123455 times the scale. Above 2^53 the integer is already rounded, so some of
        // these only lie close to the tie, and the neighbours cover both sides of it.
        const double halfway = (double(fifteen(random)) * 10 + 5) / 1e15 * scale;
        pushWithNeighbours(values, halfway);
        pushWithNeighbours(values, -halfway);
        // n + 0.5 and its value over 10^k are both exact.
        const double exactHalf = (double(fifteen(random) / 1000) + 0.5) / std::pow(10.0, exponent(random) % 8 + 8);
        // The remainder keeps the sign of the exponent and runs from -7 to 7, so the divisor used
        // here is 10^1 to 10^15, powers a double holds exactly.
        pushWithNeighbours(values, exactHalf);
    }
    expectTextReadBack(values);
}

} // namespace
