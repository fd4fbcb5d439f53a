#pragma once
// Naming a finished file, never replacing one.
#include "platform/files/file_fault.h"

#include <QString>

namespace platform::print {

enum class MoveResult { Moved, NameTaken, Failed };
// A failure carries why.
using MoveOutcome = files::WithCause<MoveResult>;

// Same folder; atomic: a file already there stays.
MoveOutcome moveWithoutReplacing(const QString& from, const QString& to);

// Where there are no hard links; `from` stays.
MoveOutcome copyWithoutReplacing(const QString& from, const QString& to);

} // namespace platform::print
