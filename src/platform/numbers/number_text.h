#pragma once
// Numbers held as text: the one rule for parsing, formatting and rounding that every window and
// file format uses. Never the system locale: "." is the decimal point everywhere.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace platform::numbers {

// Leading-number parse: blanks are skipped, then an optional sign, digits, "." and an exponent
// are taken as far as they form a number; the rest is ignored. Empty or non-numeric text gives 0.
// Also accepts "&H" hexadecimal and "&O" octal prefixes.
double val(QStringView text);
double val(std::string_view text);

// General form with at most 15 significant digits, no trailing zeros, "-" for negatives, a
// leading "0" before the point ("0.3", "-0.5"), E notation for very large or small magnitudes
// ("1E+16", "1E-05").
QString general(double value);

// Fixed patterns "0", "0.0", "0.00", "0.000": `decimals` is 0 to 3; halves round away from zero
// on the decimal value as written with 15 significant digits (so 2.675 -> "2.68").
QString fixed(double value, int decimals);

// Half-to-even rounding to a signed 32-bit integer (2.5 -> 2, 3.5 -> 4); nullopt when the
// result does not fit.
std::optional<std::int32_t> tryRoundToInt32(double value);
// The same, raising run-time error 6 (overflow) when the result does not fit.
std::int32_t roundToInt32(double value);

// Checked conversion of a stored number text to a 32-bit integer: the whole text must be a
// number (surrounding blanks allowed); it is rounded half to even. nullopt for anything else.
std::optional<std::int32_t> parseInt32(QStringView text);

// The whole number next away from zero: 2.1 -> 3, -2.1 -> -3, 3 -> 3, 0 -> 0.
double roundUp(double value);

} // namespace platform::numbers
