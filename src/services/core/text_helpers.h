#pragma once
// File-name text checks, a path sort, and chart-scale rounding.
#include "platform/numbers/number_text.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

namespace services {

// "23/05/01" -> "230501".
QString SlCoCut(QStringView text);

// False on / > < ? : ; " \ * |. Full-width forms pass, as do trailing
// periods and blanks (Windows drops them) and "" (callers test it).
bool FileNameErrorCheck(QStringView name);

// In code page 932; one it cannot hold counts as one byte ("?").
bool IsAllSingleByte(QStringView text);

// Code page 932's machine-dependent and vendor rows, or single bytes
// above 0x9F (half-width katakana): the instrument must not get them.
bool HasDependentChar(QStringView text);

// The text before the first NUL, if any.
QString RemoveNull(QStringView text);
// Also without leading and trailing spaces.
QString TrimNull(QStringView text);

inline std::int32_t LoWord(std::int32_t value) { return value & 0xFFFF; }

// Not stable; an index outside the list raises error 9.
void QuickSortStr(QStringList& list, int first, int last);

inline double RoundUp(double value) { return platform::numbers::roundUp(value); }

} // namespace services
