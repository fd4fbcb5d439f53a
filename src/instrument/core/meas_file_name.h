#pragma once
// Names of measurement files: date YYMMDD, "_", time HHNNSS, "_", measurement number, ".csv".
#include "instrument/core/meas_record.h"

#include <QString>
#include <QStringView>
#include <string_view>

namespace instrument {

// The pattern the folders of measurement files are listed with.
inline constexpr char MeasFilePattern[] = "??????_??????_???\?-?\?-??.csv"; // escaped: no trigraphs

// The text with every "/" and ":" removed.
QString slCoCut(QStringView text);

// The file name of a record from its date, time and measurement number.
QString RowFileName(const MeasRecord& record);

// True when every byte may stand in a file name on every system the data folder may travel to:
// printable ASCII other than \ / : * ? " < > |. With `separators`, "/" and ":" are allowed too,
// since the name drops them from dates and times.
bool isNameSafe(std::string_view bytes, bool separators = false);

// True when a record's date can lead its file name: name-safe, six characters without its "/"
// and ":", as the folders are listed, and not beginning with "." (the file would be hidden).
// Otherwise no list would ever show the file.
bool makesNameHead(std::string_view date);

} // namespace instrument
