#pragma once
// Numbers held as text: the one rule for parsing, formatting and rounding that every window and
// file format uses. Never the system locale: "." is the decimal point everywhere.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::numbers {

// Leading-number parse. Blanks, tabs and line feeds are skipped anywhere, also between digits
// ("1 2" -> 12, " - 3" -> -3). Then an optional sign, digits with one ".", and an exponent ("E"
// or "D", optional sign, digits) are taken as far as they form a number; the rest is ignored.
// Empty or non-numeric text gives 0. "&H" hexadecimal and "&O" octal read as 16-bit signed when
// they fit in 16 bits ("&HFFFF" -> -1), else as 32-bit signed; longer ones give 0. A magnitude
// beyond the double range gives the largest double with its sign (never infinity, never an
// error: one bad value must not stop a file), one below it gives 0. Never gives -0.
// No allocation for texts of up to 64 significant characters.
double val(QStringView text);
double val(std::string_view text);

// A plain decimal: an optional "-", then at most 15 digits with at most one "." among or after
// them ("598.0", "-0.012", "7."), nothing else. Its value, digits / 10^decimals, is what val gives.
struct PlainDecimal {
    std::int64_t digits = 0; // all digits as one integer, with the sign
    int decimals = 0;        // how many of them follow the point
};
std::optional<PlainDecimal> plainDecimal(std::string_view text);

// General form: rounded to 15 significant digits, no trailing zeros, "-" for negatives, a "0"
// before a leading point ("0.3", "-0.5"). E form when the rounded decimal exponent is 15 or more
// or below -4: 1E15 -> "1E+15", 999999999999999 stays, 0.0001 -> "0.0001", 0.000015 ->
// "1.5E-05", 1E100 -> "1E+100". Zero, -0 and the non-finite give "0".
QString general(double value);
// The value of the general form read back: val(general(value)), without making the text. The
// corrections and totals store numbers that way at every step, as the texts they show would.
double round15(double value);

// Fixed patterns "0", "0.0", "0.00", ... with `decimals` clamped to 0..MaxFixedDecimals. The value is first
// written with 15 significant digits, then rounded there with halves away from zero (2.675 ->
// "2.68", -0.5 -> "-1"). A result that rounds to zero never carries a sign (-0.4 -> "0").
// Non-finite values give zero in the pattern.
inline constexpr int MaxFixedDecimals = 15;
QString fixed(double value, int decimals);

// Half-to-even rounding to a signed 32-bit integer (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); nullopt
// when the result does not fit or the value is not finite.
std::optional<std::int32_t> tryRoundToInt32(double value);
// The same, raising run-time error 6 (overflow) when the result does not fit.
std::int32_t roundToInt32(double value);

// A text that is one number and nothing else: the whole text must read as one number by the
// rules of `val` (blanks allowed around and inside: " 4 5.5 " -> 45.5). nullopt for empty,
// non-numeric or trailing text ("", "--", "1.5x").
std::optional<double> parseNumber(QStringView text);

// Checked conversion of a stored number text to a 32-bit integer: parseNumber, then rounded half
// to even (" 7 " -> 7, "081" -> 81, "1.5" -> 2). nullopt where parseNumber gives none and for
// values that do not fit ("99999999999").
std::optional<std::int32_t> parseInt32(QStringView text);

// The whole number next away from zero: 2.1 -> 3, -2.1 -> -3, 3 -> 3, 0 -> 0, -0.0001 -> -1.
double roundUp(double value);

} // namespace platform::numbers
