#pragma once
// What a user may type into a field that holds a number, a date or a time. Stricter than the
// leading-number parse, which reads "1O" as 1 and "abc" as 0: a typed value is taken whole or
// not at all. Stored texts are never checked with these; they are read as they are.
#include <QDate>
#include <QStringView>
#include <QTime>
#include <optional>

namespace platform::numbers {

enum class NumberForm {
    Whole,   // digits only: counts
    Decimal, // digits with at most one "." among or after them
    Signed,  // a Decimal, with a "-" in front where negative (or a "+")
};

// True when `text` is one number of `form`, blanks around it allowed. Empty text, letters,
// exponents, thousands separators and "&H" forms are no typed number.
bool isTypedNumber(QStringView text, NumberForm form);

// Whether a field that may stay empty takes what was typed into it: an empty text, the text it
// held as stored (`stored`, whatever its shape) or a number of `form`.
bool takesTypedNumber(QStringView typed, QStringView stored, NumberForm form);

// A real calendar date typed year/month/day with `separator`: a year of 1, 2 or 4 ASCII digits,
// a month and a day of 1 or 2. Years of 1 or 2 digits lie in a fixed window, never the system's,
// so a stored "29" means the same year on every machine: 00-29 are 2000-2029, 30-99 1930-1999.
std::optional<QDate> typedDate(QStringView text, QChar separator = u'/');

// A real time of day typed hours:minutes:seconds, each of 1 or 2 ASCII digits.
std::optional<QTime> typedTime(QStringView text);

} // namespace platform::numbers
