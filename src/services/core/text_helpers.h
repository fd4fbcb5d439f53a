#pragma once
// Text tests and clean-ups for names that become file or folder names, the sort for lists of
// file paths and the rounding rule of chart scales.
#include "platform/numbers/number_text.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

namespace services {

// The text without any "/" or ":" ("23/05/01" -> "230501").
QString SlCoCut(QStringView text);

// True when the name holds none of / > < ? : ; " \ * | (full-width forms are fine), the
// characters no folder name may hold. Trailing periods and blanks pass: the folder is made without
// them, as Windows makes it. An empty name passes; callers test that.
bool FileNameErrorCheck(QStringView name);

// True when every character takes one byte in code page 932 (a character the code page cannot
// hold counts as one byte, as it is written as "?").
bool IsAllSingleByte(QStringView text);

// True when any character is one the instrument and the files must not carry: the
// machine-dependent and vendor rows of code page 932 (0x8540-0x889E, 0xEB40-0xEFFC,
// 0xF040-0xFFFF) or a single byte above 0x9F (half-width katakana among them).
bool HasDependentChar(QStringView text);

// The text before the first NUL (all of it when there is none).
QString RemoveNull(QStringView text);
// The same without leading and trailing spaces.
QString TrimNull(QStringView text);

inline std::int32_t LoWord(std::int32_t value) { return value & 0xFFFF; }

// Sorts list[first..last] ascending by character code, upper case before lower case; equal
// texts may change places. Nothing happens unless first < last; an index outside the list
// raises error 9.
void QuickSortStr(QStringList& list, int first, int last);

inline double RoundUp(double value) { return platform::numbers::roundUp(value); }

} // namespace services
