#pragma once
// Messages for a move of received measurements into a history.
#include "history/core/move_fault.h"

#include <QString>

namespace services {
class ProgramBasics;
}

namespace history {

// Titled `procedure`.
void showMoveRefused(services::ProgramBasics& program, const QString& procedure, const MoveFault& fault);

// One box: files kept for a later load to retry, and a date line that keeps
// its old date; each by path and cause. Nothing when nothing was left.
void tellUnfinishedMove(services::ProgramBasics& program, const UnfinishedMove& unfinished);

} // namespace history
