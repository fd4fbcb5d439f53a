#pragma once
// The temporary files of atomic writes, named "<file>.<6 letters or digits>" as QSaveFile names
// them, that a run killed while writing left behind.
#include <QString>

namespace platform::files {

// Removes the temporaries of the file at `path` that are older than this run of the program, so
// a write in progress is never touched. What cannot be removed stays, silently.
void removeStaleTemporaries(const QString& path);

// Whether the file at `path` is named as a temporary of a file that stands beside it.
bool isTemporaryOfSibling(const QString& path);

} // namespace platform::files
