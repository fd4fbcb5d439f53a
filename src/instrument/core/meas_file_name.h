#pragma once
// Measurement file names: YYMMDD_HHNNSS_<number>.csv.
#include "instrument/core/meas_record.h"

#include <QString>
#include <QStringView>
#include <string_view>

namespace instrument {

// Glob for measurement files in a folder.
inline constexpr char MeasFilePattern[] = "??????_??????_???\?-?\?-??.csv"; // escaped: no trigraphs

// Drops every "/" and ":".
QString slCoCut(QStringView text);

// From date, time and measurement number.
QString RowFileName(const MeasRecord& record);

// Printable ASCII but \ / : * ? " < > |: safe anywhere.
// `separators` allows "/" and ":" (names drop them).
bool isNameSafe(std::string_view bytes, bool separators = false);

// Name-safe; six characters without "/" and ":", as
// listed; no leading "." (hidden). Else no list shows it.
bool makesNameHead(std::string_view date);

} // namespace instrument
