#pragma once
// Naming a finished file, never replacing one.
#include <QString>

namespace platform::print {

enum class MoveResult { Moved, NameTaken, Failed };

// Same folder; atomic: a file already there stays.
MoveResult moveWithoutReplacing(const QString& from, const QString& to);

// Where there are no hard links; `from` stays.
MoveResult copyWithoutReplacing(const QString& from, const QString& to);

} // namespace platform::print
