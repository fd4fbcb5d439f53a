#pragma once
// The numbers of a record's point texts, read fast for the corrections and the combined record:
// the texts the instrument writes ("598.0", "-0.012") are plain decimals of at most 7 characters,
// held inline by the record; such a text's value is its digits over a power of ten, which is
// exactly what platform::numbers::val gives for it. Anything else goes through val.
#include "instrument/meas_record.h"
#include "platform/numbers/number_text.h"

#include <cstdint>
#include <string_view>

namespace history::points {

using instrument::MeasRecord;

inline constexpr double Powers10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// A plain decimal: an optional "-", then digits with at most one "." among or after them.
struct Decimal {
    std::int64_t digits = 0; // the digits as one integer, with the sign
    int decimals = 0;        // how many of them follow the point
};

// True for a plain decimal of at most 7 characters (so at most 7 digits and 6 decimals).
inline bool plainDecimal(const char* text, int size, Decimal& out)
{
    if (size <= 0 || size > MeasRecord::InlinePointBytes)
        return false;
    int i = 0;
    const bool negative = text[0] == '-';
    i += negative;
    std::int64_t digits = 0;
    int count = 0, decimals = -1;
    for (; i < size; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            ++count;
            decimals += decimals >= 0;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    out.digits = negative ? -digits : digits;
    out.decimals = decimals < 0 ? 0 : decimals;
    return true;
}

// The value of a plain decimal, as val reads its text.
inline double valueOf(const Decimal& d) { return double(d.digits) / Powers10[d.decimals] + 0.0; }

// The value of point k of `row` as read (0 when it is not stored), as val gives it. `shortText`
// is set when the text is held inline: a value of at most 7 characters, which round15 keeps.
inline double measuredValue(const MeasRecord& record, int row, int k, bool& shortText)
{
    char bytes[MeasRecord::InlinePointBytes];
    const int size = record.inlinePoint(row, k, bytes);
    shortText = size >= 0;
    if (size < 0)
        return record.pointValue(row, k);
    Decimal d;
    if (plainDecimal(bytes, size, d))
        return valueOf(d);
    return platform::numbers::val(std::string_view(bytes, std::size_t(size)));
}

inline double measuredValue(const MeasRecord& record, int row, int k)
{
    bool shortText;
    return measuredValue(record, row, k, shortText);
}

} // namespace history::points
