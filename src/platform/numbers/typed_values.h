#pragma once
// What a user may type as a number, date or time.
// Taken whole or not at all, unlike val ("1O" -> 1).
// Stored texts are never checked with these.
#include <QDate>
#include <QStringView>
#include <QTime>
#include <optional>

namespace platform::numbers {

enum class NumberForm {
    Whole,   // digits only: counts
    Decimal, // digits with at most one "."
    Signed,  // a Decimal after an optional "-" or "+"
};

// Blanks around allowed; no "1E3", "1,000", "&H1".
bool isTypedNumber(QStringView text, NumberForm form);

// Empty, the stored text whatever its shape, or a number.
bool takesTypedNumber(QStringView typed, QStringView stored, NumberForm form);

// Year of 1, 2 or 4 ASCII digits, month and day 1 or 2.
// Short years use a fixed window, the same everywhere:
// 00-29 are 2000-2029, 30-99 1930-1999.
std::optional<QDate> typedDate(QStringView text, QChar separator = u'/');

// h:m:s, each of 1 or 2 ASCII digits.
std::optional<QTime> typedTime(QStringView text);

} // namespace platform::numbers
