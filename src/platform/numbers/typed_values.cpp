/*
 * Checks typed numbers by their shape and turns typed dates and times into Qt values, taking the
 * whole text or nothing. typedDate and typedTime both split through threeNumbers, which looks at
 * digit counts alone, and leave ranges such as month 13 to Qt's isValid. The functions share no
 * state, so they can be called in any order.
 */
#include "platform/numbers/typed_values.h"

#include <array>

namespace platform::numbers {

namespace {

// QChar::isDigit would also pass the digits of other scripts.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// True for empty text, so threeNumbers tests the width first.
bool isAsciiDigits(QStringView text)
{
    for (QChar c : text)
        if (!isAsciiDigit(c))
            return false;
    return true;
}

// Each 1 or 2 digits; the first 4 if `longFirst`.
std::optional<std::array<int, 3>> threeNumbers(QStringView text, QChar separator, bool longFirst)
{
    // Empty parts are kept: "2024//5" gives three, and the middle one fails the width test.
    const auto parts = text.split(separator);
    if (parts.size() != 3)
        return std::nullopt;
    std::array<int, 3> numbers{};
    for (int i = 0; i < 3; ++i) {
        const QStringView part = parts[i];
        const bool width = part.size() == 1 || part.size() == 2 || (longFirst && i == 0 && part.size() == 4);
        if (!width || !isAsciiDigits(part))
            return std::nullopt;
        // At most four ASCII digits, so toInt can neither fail nor overflow.
        numbers[std::size_t(i)] = part.toInt();
    }
    return numbers;
}

int windowedYear(int shortYear) { return shortYear < 30 ? 2000 + shortYear : 1900 + shortYear; }

} // namespace

bool isTypedNumber(QStringView text, NumberForm form)
{
    text = text.trimmed();
    // One sign at most: in "--5" the second "-" fails in the loop, as does the blank in "- 5".
    if (form == NumberForm::Signed && (text.startsWith(u'-') || text.startsWith(u'+')))
        text = text.mid(1);
    bool digit = false;
    bool point = false;
    for (QChar c : text) {
        if (isAsciiDigit(c)) {
            digit = true;
        } else if (c == u'.' && !point && form != NumberForm::Whole) {
            point = true;
        } else {
            return false;
        }
    }
    // "", "-" and "." hold no digit and fail; "5." and ".5" pass.
    return digit;
}

bool takesTypedNumber(QStringView typed, QStringView stored, NumberForm form)
{
    return typed.isEmpty() || typed == stored || isTypedNumber(typed, form);
}

std::optional<QDate> typedDate(QStringView text, QChar separator)
{
    const auto numbers = threeNumbers(text, separator, true);
    if (!numbers)
        return std::nullopt;
    const auto [year, month, day] = *numbers;
    // The year's width decides, not its value: "24/1/2" is 2024, but "0024/1/2" stays year 24.
    const bool shortYear = text.indexOf(separator) <= 2;
    const QDate date(shortYear ? windowedYear(year) : year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QTime> typedTime(QStringView text)
{
    const auto numbers = threeNumbers(text, u':', false);
    if (!numbers)
        return std::nullopt;
    const auto [hour, minute, second] = *numbers;
    const QTime time(hour, minute, second);
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

} // namespace platform::numbers
