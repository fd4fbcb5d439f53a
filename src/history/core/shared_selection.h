#pragma once
// Ticks another program wrote to the same history meanwhile
// (a shared data folder): taken, not overwritten.
#include "history/core/meas_set.h"
#include "platform/files/file_fault.h"

#include <functional>
#include <vector>

namespace history {

struct TakenTicks {
    std::vector<int> elements; // whose tick changed, ascending
    // "CheckMemory.csv" fit no files here and held ticks: those
    // of files not loaded here may be lost.
    bool unfit = false;
};

// When "CheckMemory.csv" is no longer what storedTicks says,
// each row this program left as it was there takes the
// file's tick (by file name, for the files listed now; the
// totals row alike), and storedTicks becomes the file.
TakenTicks takeOthersTicks(MeasSet& set);

struct SharedTicksWrite {
    TakenTicks taken;
    platform::files::FileResult written;
};

// Takes the others' ticks, then writes "CheckMemory.csv" by
// file name for the files listed now: the loaded ones with
// this program's ticks, the others with the file's (unticked
// when unknown). Reads it back after each write: another
// program's write meanwhile is merged and written again, a
// few rounds at most. `afterWrite` runs after each write.
SharedTicksWrite writeSharedTicks(MeasSet& set, const std::function<void()>& afterWrite = {});

// A rename here whose memory write carried the tick by name
// (RenameSteps among the loaded files): storedTicks follows.
void renameStoredTick(MeasSet& set, const QString& oldPath, const QString& newPath);

} // namespace history
