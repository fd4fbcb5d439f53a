#pragma once
// A memo as its text box takes it. Domain code: no widget header.
#include <QString>

namespace customers {

// A memo is typed into a box a few lines high: a few hundred characters, seldom a few thousand.
// Far more can only come from a damaged or foreign file, and a box laying out one line of
// megabytes holds the program for minutes; this many characters still show at once.
inline constexpr qsizetype MemoBoxLimit = 32767;

bool memoIsCut(const QString& memo);
// The memo up to MemoBoxLimit characters.
QString memoShown(const QString& memo);
// The memo to keep for what its box holds: the stored one while the box shows it as it was put
// there (cut or not; line ends as the box gives them), else the box's text.
QString memoFromBox(const QString& boxText, const QString& stored);

} // namespace customers
