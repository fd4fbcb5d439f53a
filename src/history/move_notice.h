#pragma once
// Telling the user what stops a move of received measurements into a history, or its finish:
// each file by its path, with why it failed.
#include "history/core/move_fault.h"

#include <QString>

namespace services {
class ProgramBasics;
}

namespace history {

// The error box (titled `procedure`) of a move that the file of `fault` refused.
void showMoveRefused(services::ProgramBasics& program, const QString& procedure, const MoveFault& fault);

// One box for what the finish of a move left undone: the files kept for a later load to try
// again, and the date line that keeps its old date. Nothing when it left nothing.
void tellUnfinishedMove(services::ProgramBasics& program, const UnfinishedMove& unfinished);

} // namespace history
