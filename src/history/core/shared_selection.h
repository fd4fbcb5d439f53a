#pragma once
// Ticks another program wrote to the same history meanwhile
// (a shared data folder): taken, not overwritten.
#include "history/core/meas_set.h"

#include <vector>

namespace history {

// Before writing the ticks: when "CheckMemory.csv" is no
// longer what storedTicks says, each row this program left
// as it was there takes the file's tick (by file name; the
// totals row alike), and storedTicks becomes the file. The
// elements whose tick changed; none when the file restores
// nothing.
std::vector<int> takeOthersTicks(MeasSet& set);

// A rename here whose memory write carried the tick by name
// (RenameSteps among the loaded files): storedTicks follows.
void renameStoredTick(MeasSet& set, const QString& oldPath, const QString& newPath);

} // namespace history
