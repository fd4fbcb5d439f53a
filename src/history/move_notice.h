#pragma once
// Messages of a move of received data into a history.
#include "history/core/move_fault.h"

#include <QString>

namespace services {
class ProgramBasics;
}

namespace history {

// Titled `procedure`.
void showMoveRefused(services::ProgramBasics& program, const QString& procedure, const MoveFault& fault);

// One box: files kept for a later retry, and a date line
// still on its old date, each with path and cause.
void tellUnfinishedMove(services::ProgramBasics& program, const UnfinishedMove& unfinished);

} // namespace history
