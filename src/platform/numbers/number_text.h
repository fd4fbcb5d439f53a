#pragma once
// Numbers as text: one rule for every window and file.
// Never the locale: "." is always the decimal point.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::numbers {

// The leading number; none gives 0. Blanks, tabs and line
// feeds are skipped anywhere ("1 2" -> 12). Exponent: E or D.
// &H, &O: 16-bit signed if they fit ("&HFFFF" -> -1), else
// 32-bit; longer give 0. Beyond the double range: the largest
// double (one bad value must not stop a file); below it, 0.
// Never -0. No allocation up to 64 significant characters.
double val(QStringView text);
double val(std::string_view text);

// Just an optional "-", up to 15 digits, at most one ".".
// val gives digits / 10^decimals for it.
struct PlainDecimal {
    std::int64_t digits = 0; // all of them, with the sign
    int decimals = 0;        // how many follow the point
};
std::optional<PlainDecimal> plainDecimal(std::string_view text);

// 15 significant digits, no trailing zeros; E form for
// exponents >= 15 or < -4 ("1E+15", "1.5E-05").
// Zero, -0 and non-finite give "0".
QString general(double value);
// val(general(value)) without the text; corrections and
// totals store numbers so, as their texts would.
double round15(double value);

// `decimals` clamped to 0..MaxFixedDecimals. 15 significant
// digits, then halves away from zero (2.675 -> "2.68").
// Zero has no sign (-0.4 -> "0"); non-finite gives zero.
inline constexpr int MaxFixedDecimals = 15;
QString fixed(double value, int decimals);

// Half to even (2.5 -> 2); nullopt if it cannot fit.
std::optional<std::int32_t> tryRoundToInt32(double value);
// Raises error 6 (overflow) instead of nullopt.
std::int32_t roundToInt32(double value);

// All of it by val's rules (" 4 5.5 " -> 45.5);
// nullopt for "", "--", "1.5x".
std::optional<double> parseNumber(QStringView text);

// parseNumber, half to even ("081" -> 81, "1.5" -> 2);
// nullopt also when it does not fit.
std::optional<std::int32_t> parseInt32(QStringView text);

// Away from zero: 2.1 -> 3, -2.1 -> -3.
double roundUp(double value);

} // namespace platform::numbers
