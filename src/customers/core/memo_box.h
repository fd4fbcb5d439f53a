#pragma once
// A memo as its text box takes it.
#include <QString>

namespace customers {

// Far above typed memos, yet shown at once; a damaged file's
// megabytes on one line would hang the box for minutes.
inline constexpr qsizetype MemoBoxLimit = 32767;

bool memoIsCut(const QString& memo);
// At most MemoBoxLimit characters.
QString memoShown(const QString& memo);
// The stored memo while the box still shows it as put there.
QString memoFromBox(const QString& boxText, const QString& stored);

} // namespace customers
