#pragma once
// Finishing a folder that was written without waiting for the disk: everything flushed at once,
// then the folder given its final name, so that a folder under that name is whole on the disk
// and one a crash cut short keeps the name it was made under.
#include <QString>

namespace platform::files {

// The classic "file already exists": the final name was taken.
inline constexpr int NameTaken = 58;

// Flushes everything written to the file system that holds `path`: 0, or the number of the fault
// (file_fault.h), such as a write the disk refused after it was accepted.
int syncFileSystem(const QString& path);

// Renames the folder `from` to `to` beside it, never over anything that stands at `to`, and
// flushes the rename: 0, NameTaken when something stands at `to` (left as it is), else the number of
// the fault.
int renameFolderNoReplace(const QString& from, const QString& to);

// The first of "<stem><ending>", "<stem>-2<ending>", "<stem>-3<ending>"... under which nothing
// stands in `folder` (a link leading nowhere counts): a name to rename a file aside to.
QString freeName(const QString& folder, const QString& stem, const QString& ending);

} // namespace platform::files
