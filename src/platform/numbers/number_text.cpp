#include "platform/numbers/number_text.h"

#include "platform/errors.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

namespace platform::numbers {

namespace {

bool isDigit(int c) { return c >= '0' && c <= '9'; }
int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// Skips blanks, tabs and line feeds; non-ASCII ends a number.
template <class Char>
class Cursor {
public:
    Cursor(const Char* begin, const Char* end) : p_(begin), end_(end) {}

    // Next significant character; -1 at the end.
    int peek()
    {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n'))
            ++p_;
        if (p_ == end_)
            return -1;
        const auto c = static_cast<std::make_unsigned_t<Char>>(*p_);
        return c < 0x80 ? int(c) : 0;
    }
    void next() { ++p_; }
    // -1 when none. Digit runs are the hot path.
    int takeDigit()
    {
        if (p_ < end_ && unsigned(*p_ - '0') <= 9)
            return *p_++ - '0';
        const int c = peek();
        if (!isDigit(c))
            return -1;
        ++p_;
        return c - '0';
    }
    bool atEnd() { return peek() < 0; }
    const Char* position() const { return p_; }
    void rewind(const Char* position) { p_ = position; }

private:
    const Char* p_;
    const Char* end_;
};

// On the stack unless very long.
class NumberText {
public:
    void push(char c)
    {
        if (long_.empty() && size_ < sizeof short_) {
            short_[size_++] = c;
            return;
        }
        if (long_.empty())
            long_.assign(short_, size_);
        long_.push_back(c);
    }
    const char* begin() const { return long_.empty() ? short_ : long_.data(); }
    const char* end() const { return begin() + (long_.empty() ? size_ : long_.size()); }

private:
    char short_[64];
    std::size_t size_ = 0;
    std::string long_;
};

struct Scan {
    double value = 0;
    bool number = false; // digits were found
};

template <class Char>
Scan scanRadix(Cursor<Char>& cursor, int base)
{
    std::uint64_t value = 0;
    bool digits = false;
    for (int c = cursor.peek();; c = cursor.peek()) {
        const int u = upper(c);
        const int digit = isDigit(u) ? u - '0' : (base == 16 && u >= 'A' && u <= 'F') ? u - 'A' + 10 : base;
        if (digit >= base)
            break;
        value = value * unsigned(base) + unsigned(digit);
        if (value > 0xFFFFFFFFu)
            return {}; // wider than the classic 32-bit integer
        digits = true;
        cursor.next();
    }
    if (!digits)
        return {};
    if (value <= 0xFFFFu)
        return {double(std::int16_t(std::uint16_t(value))), true};
    return {double(std::int32_t(std::uint32_t(value))), true};
}

// For the quick and the full conversion.
template <class Char>
struct DecimalParts {
    const Char* begin = nullptr; // first character after the sign
    const Char* end = nullptr;   // just past the number
    std::uint64_t mantissa = 0;  // the digits, while at most 19
    int significantDigits = 0;   // from the first non-zero digit
    int wholeDigits = 0;         // before the point, from the first non-zero digit
    int leadingZeros = 0;        // after the point, before the first non-zero digit
    int fractionDigits = 0;
    int exponent = 0;
};

// The powers of ten that are exact doubles.
constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Exact when digits and power are exact doubles:
// one rounded operation gives the nearest.
std::optional<double> quickValue(std::uint64_t mantissa, int significantDigits, int power)
{
    if (significantDigits > 19 || mantissa > (std::uint64_t(1) << 53) || power < -22 || power > 22)
        return std::nullopt;
    return power < 0 ? double(mantissa) / powersOfTen[-power] : double(mantissa) * powersOfTen[power];
}

template <class Char>
double fullValue(const DecimalParts<Char>& parts)
{
    NumberText text;
    Cursor<Char> cursor(parts.begin, parts.end);
    for (int c = cursor.peek(); c >= 0; c = cursor.peek()) {
        const int u = upper(c);
        if (u == 'E' || u == 'D')
            text.push('e');
        else if (u != '+')
            text.push(char(u));
        cursor.next();
    }
    double value = 0;
    if (std::from_chars(text.begin(), text.end(), value).ec == std::errc::result_out_of_range) {
        const int magnitude = (parts.wholeDigits > 0 ? parts.wholeDigits : -parts.leadingZeros) + parts.exponent;
        value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    return value;
}

template <class Char>
void scanDigit(DecimalParts<Char>& parts, int digit)
{
    if (parts.significantDigits > 0 || digit != 0)
        ++parts.significantDigits;
    if (parts.significantDigits <= 19)
        parts.mantissa = parts.mantissa * 10 + unsigned(digit);
}

// The cursor stops after the number.
template <class Char>
Scan scanNumber(Cursor<Char>& cursor)
{
    int c = cursor.peek();
    if (c == '&') {
        cursor.next();
        const int kind = upper(cursor.peek());
        if (kind != 'H' && kind != 'O')
            return {};
        cursor.next();
        return scanRadix(cursor, kind == 'H' ? 16 : 8);
    }
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        cursor.next();
        c = cursor.peek();
    }
    DecimalParts<Char> parts;
    parts.begin = cursor.position();
    bool digits = false;
    for (int d; (d = cursor.takeDigit()) >= 0;) {
        scanDigit(parts, d);
        parts.wholeDigits = parts.significantDigits;
        digits = true;
    }
    c = cursor.peek();
    if (c == '.') {
        cursor.next();
        for (int d; (d = cursor.takeDigit()) >= 0;) {
            scanDigit(parts, d);
            parts.leadingZeros += parts.significantDigits == 0;
            ++parts.fractionDigits;
            digits = true;
        }
        c = cursor.peek();
    }
    if (!digits)
        return {};
    parts.end = cursor.position();
    if (const int e = upper(c); e == 'E' || e == 'D') {
        cursor.next();
        const int sign = cursor.peek();
        if (sign == '+' || sign == '-')
            cursor.next();
        if (isDigit(cursor.peek())) {
            for (int d; (d = cursor.takeDigit()) >= 0;)
                parts.exponent = std::min(parts.exponent * 10 + d, 100000);
            if (sign == '-')
                parts.exponent = -parts.exponent;
            parts.end = cursor.position();
        } else {
            cursor.rewind(parts.end); // "1E" or "1E+": not an exponent
        }
    }
    const int power = parts.exponent - parts.fractionDigits;
    const std::optional<double> quick = quickValue(parts.mantissa, parts.significantDigits, power);
    double value = quick ? *quick : fullValue(parts);
    value = negative ? -value : value;
    return {value + 0.0, true}; // + 0.0 turns -0 into 0
}

template <class Char>
double leadingValue(const Char* begin, const Char* end)
{
    Cursor<Char> cursor(begin, end);
    return scanNumber(cursor).value;
}

// 15 significant digits; exponent of the first.
struct Decimal {
    char digits[15];
    int exponent;
};

Decimal decimal15(double value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 14);
    // "d.ddddddddddddde+XX"
    Decimal d{};
    d.digits[0] = text[0];
    std::copy(text + 2, text + 16, d.digits + 1);
    std::from_chars(text + 17 + (text[17] == '+'), written.ptr, d.exponent);
    return d;
}

// Inlined into val for point texts.
inline std::optional<PlainDecimal> plainDecimalOf(std::string_view text)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    at += negative;
    std::uint64_t digits = 0; // may wrap past 19 digits; refused below
    int count = 0;
    const char* point = nullptr;
    for (; at != end; ++at) {
        const unsigned digit = unsigned(static_cast<unsigned char>(*at)) - '0';
        if (digit <= 9) {
            digits = digits * 10 + digit;
            ++count;
        } else if (*at == '.' && !point) {
            point = at;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || count > 15)
        return std::nullopt;
    const auto value = std::int64_t(digits);
    return PlainDecimal{negative ? -value : value, point ? int(end - point - 1) : 0};
}

} // namespace

std::optional<PlainDecimal> plainDecimal(std::string_view text) { return plainDecimalOf(text); }

// Point texts are nearly always plain decimals:
// one rounded division, as the full scan gives.
double val(std::string_view text)
{
    if (const auto plain = plainDecimalOf(text))
        return double(plain->digits) / powersOfTen[plain->decimals] + 0.0;
    return leadingValue(text.data(), text.data() + text.size());
}

double val(QStringView text)
{
    const auto* begin = reinterpret_cast<const char16_t*>(text.utf16());
    return leadingValue(begin, begin + text.size());
}

QString general(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    std::replace(text, written.ptr, 'e', 'E');
    return QString::fromLatin1(text, written.ptr - text);
}

namespace {

double round15ByText(double value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return leadingValue(text, written.ptr);
}

// |value| x 10^scale = mantissa x 5^scale / 2^shift exactly:
// the integer part is the 15 digits, the rest rounds; one
// division then matches reading the text back. Ties and far
// magnitudes take the text. Out of line for round15's speed.
[[gnu::noinline]] double round15ByIntegers(double value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = int(bits >> 52) & 0x7FF;
    if (value == 0 || biased == 0x7FF)
        return 0;
    if (biased == 0)
        return round15ByText(value);
    const std::uint64_t mantissa = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int e2 = biased - 1075; // value = mantissa x 2^e2
    // First digit's exponent, or one less.
    int scale = 14 - (((e2 + 52) * 78913) >> 18);
    static constexpr std::uint64_t fives[] = {1ULL, 5ULL, 25ULL, 125ULL, 625ULL, 3125ULL, 15625ULL, 78125ULL, 390625ULL,
                                              1953125ULL, 9765625ULL, 48828125ULL, 244140625ULL, 1220703125ULL,
                                              6103515625ULL, 30517578125ULL, 152587890625ULL, 762939453125ULL,
                                              3814697265625ULL, 19073486328125ULL, 95367431640625ULL,
                                              476837158203125ULL, 2384185791015625ULL};
    constexpr std::uint64_t fifteenDigits = 1000000000000000ULL;
    for (;;) {
        const int shift = -(e2 + scale);
        if (scale < 0 || scale > 22 || shift <= 0 || shift >= 127)
            return round15ByText(value);
        const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * fives[scale];
        const std::uint64_t integer = std::uint64_t(product >> shift);
        if (integer >= fifteenDigits) {
            --scale;
            continue;
        }
        const unsigned __int128 rest = product - (static_cast<unsigned __int128>(integer) << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest == half)
            return round15ByText(value);
        const double rounded = double(integer + (rest > half ? 1 : 0)) / powersOfTen[scale];
        return value < 0 ? -rounded : rounded;
    }
}

} // namespace

// Fast path: the rounded product (15 whole digits) is off the
// exact one by at most 1/16, so unless its fraction is exactly
// a half its nearest integer is right. Halves, far magnitudes,
// zero, subnormals and non-finite take the exact way.
double round15(double value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int e2 = int(bits >> 52 & 0x7FF) - 1075;
    int scale = 14 - (((e2 + 52) * 78913) >> 18); // as round15ByIntegers: right or one too many
    if (scale >= 0 && scale <= 22) {
        const double magnitude = std::fabs(value);
        double digits = magnitude * powersOfTen[scale];
        if (digits >= 1e15 && scale > 0)
            digits = magnitude * powersOfTen[--scale];
        const double whole = (digits + 0x1p52) - 0x1p52; // rounded to an integer
        if (digits >= 1e14 && digits < 1e15 && std::fabs(digits - whole) < 0.5)
            return std::copysign(whole / powersOfTen[scale], value);
    }
    return round15ByIntegers(value);
}

QString fixed(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, MaxFixedDecimals);
    if (!std::isfinite(value))
        value = 0;
    Decimal d = decimal15(value);
    // Halves away from zero, on the magnitude.
    const int kept = d.exponent + 1 + decimals; // digits of d.digits that stay
    if (kept < 0) {
        std::fill(std::begin(d.digits), std::end(d.digits), '0');
    } else if (kept < 15) {
        const bool up = d.digits[kept] >= '5';
        std::fill(d.digits + kept, std::end(d.digits), '0');
        int i = kept - 1;
        for (; up && i >= 0 && d.digits[i] == '9'; --i)
            d.digits[i] = '0';
        if (up && i >= 0) {
            ++d.digits[i];
        } else if (up) { // carried out (9.996 -> 10.00): all digits are 0
            d.digits[0] = '1';
            ++d.exponent;
        }
    }
    const auto digitAt = [&](int i) { return i >= 0 && i < 15 ? d.digits[i] : '0'; };
    // Up to 309 digits, sign, point, decimals.
    char text[312 + MaxFixedDecimals];
    char* out = text;
    const bool zero = std::all_of(std::begin(d.digits), std::end(d.digits), [](char c) { return c == '0'; });
    if (value < 0 && !zero)
        *out++ = '-';
    const int whole = d.exponent + 1; // digits before the point
    if (whole <= 0)
        *out++ = '0';
    for (int i = 0; i < whole; ++i)
        *out++ = digitAt(i);
    if (decimals > 0) {
        *out++ = '.';
        for (int i = 0; i < decimals; ++i)
            *out++ = digitAt(whole + i);
    }
    return QString::fromLatin1(text, out - text);
}

std::optional<std::int32_t> tryRoundToInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // default rounding mode: half to even
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return std::nullopt;
    return std::int32_t(rounded);
}

std::int32_t roundToInt32(double value)
{
    if (auto result = tryRoundToInt32(value))
        return *result;
    raiseError(error::Overflow);
}

std::optional<double> parseNumber(QStringView text)
{
    const auto* begin = reinterpret_cast<const char16_t*>(text.utf16());
    Cursor<char16_t> cursor(begin, begin + text.size());
    const Scan scan = scanNumber(cursor);
    if (!scan.number || !cursor.atEnd())
        return std::nullopt;
    return scan.value;
}

std::optional<std::int32_t> parseInt32(QStringView text)
{
    const std::optional<double> value = parseNumber(text);
    return value ? tryRoundToInt32(*value) : std::nullopt;
}

double roundUp(double value)
{
    if (value == 0)
        return 0;
    return value > 0 ? std::ceil(value) : -std::ceil(-value);
}

} // namespace platform::numbers
