#include "platform/numbers/number_text.h"

#include "platform/errors.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace platform::numbers {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Parses the leading number of an ASCII text.
double leadingNumber(const char* begin, const char* end)
{
    const char* p = begin;
    while (p < end && isBlank(*p))
        ++p;
    if (end - p >= 2 && p[0] == '&' && (p[1] == 'H' || p[1] == 'h' || p[1] == 'O' || p[1] == 'o')) {
        const int base = (p[1] == 'H' || p[1] == 'h') ? 16 : 8;
        std::int64_t value = 0;
        std::from_chars(p + 2, end, value, base);
        return double(value);
    }
    // Collect sign, digits, point and exponent as far as they form a number.
    char buffer[64];
    std::size_t n = 0;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    bool digits = false;
    const char* start = p;
    while (p < end && isDigit(*p)) {
        ++p;
        digits = true;
    }
    if (p < end && *p == '.') {
        ++p;
        while (p < end && isDigit(*p)) {
            ++p;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    const char* mantissaEnd = p;
    if (p < end && (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D')) {
        const char* q = p + 1;
        if (q < end && (*q == '+' || *q == '-'))
            ++q;
        if (q < end && isDigit(*q)) {
            while (q < end && isDigit(*q))
                ++q;
            p = q;
        }
    }
    const std::size_t length = std::size_t(p - start);
    if (length + 1 >= sizeof buffer) {
        // Very long digit runs: from_chars copes with any length, but needs "e" not "d".
        std::string copy(start, p);
        for (char& c : copy)
            if (c == 'd' || c == 'D')
                c = 'e';
        double value = 0;
        std::from_chars(copy.data(), copy.data() + copy.size(), value);
        return negative ? -value : value;
    }
    for (const char* q = start; q < p; ++q)
        buffer[n++] = (*q == 'd' || *q == 'D') ? 'e' : *q;
    (void)mantissaEnd;
    double value = 0;
    std::from_chars(buffer, buffer + n, value);
    return negative ? -value : value;
}

} // namespace

double val(std::string_view text) { return leadingNumber(text.data(), text.data() + text.size()); }

double val(QStringView text)
{
    char buffer[128];
    const qsizetype size = std::min<qsizetype>(text.size(), sizeof buffer);
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        buffer[i] = c < 0x80 ? char(c) : '\x7f';
    }
    if (text.size() <= qsizetype(sizeof buffer))
        return leadingNumber(buffer, buffer + size);
    const QByteArray latin = text.toLatin1();
    return leadingNumber(latin.constData(), latin.constData() + latin.size());
}

QString general(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    char buffer[40];
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15 || magnitude < 1e-4) {
        // Mantissa with up to 15 significant digits, then E+NN / E-NN.
        std::snprintf(buffer, sizeof buffer, "%.14E", value);
        char* e = std::strchr(buffer, 'E');
        std::string mantissa(buffer, e);
        if (mantissa.find('.') != std::string::npos) {
            while (mantissa.back() == '0')
                mantissa.pop_back();
            if (mantissa.back() == '.')
                mantissa.pop_back();
        }
        const int exponent = std::atoi(e + 1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return QString::fromLatin1(mantissa + tail);
    }
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return QString::fromLatin1(buffer);
}

QString fixed(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 3);
    // Round the decimal value as written with 15 significant digits, halves away from zero.
    char digits[48];
    std::snprintf(digits, sizeof digits, "%.14e", value);
    const double decimal = std::strtod(digits, nullptr);
    const double scale = std::pow(10.0, decimals);
    double scaled = decimal * scale;
    char check[48];
    std::snprintf(check, sizeof check, "%.14e", scaled);
    scaled = std::strtod(check, nullptr);
    const double rounded = std::copysign(std::floor(std::fabs(scaled) + 0.5), scaled) / scale;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded == 0 ? 0.0 : rounded);
    return QString::fromLatin1(buffer);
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

std::optional<std::int32_t> parseInt32(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QByteArray ascii = trimmed.toLatin1();
    const char* begin = ascii.constData();
    const char* end = begin + ascii.size();
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return tryRoundToInt32(value);
}

double roundUp(double value)
{
    if (value == 0)
        return 0;
    return value > 0 ? std::ceil(value) : -std::ceil(-value);
}

} // namespace platform::numbers
