#pragma once
// Giving a finished file its name in one step that never replaces a file already there.
#include <QString>

namespace platform::print {

enum class MoveResult { Moved, NameTaken, Failed };

// `from` and `to` in the same folder. Atomic: a file that takes the name first, even one
// arriving a moment before, is left as it is and the answer is NameTaken.
MoveResult moveWithoutReplacing(const QString& from, const QString& to);

// The last resort of a move on a file system without hard links (some network shares and
// sticks): the bytes into a new file that no other may hold; `from` stays.
MoveResult copyWithoutReplacing(const QString& from, const QString& to);

} // namespace platform::print
