#pragma once
// Second names for a file, without rewriting it.
// Replace either by a rename; writing in place changes both.
#include "platform/files/file_fault.h"

#include <QString>

namespace platform::files {

// A hard link renamed over `target`; a copy where links fail
// (FAT, some shares) or the source is a symlink. Refuses a
// non-regular target; a failure leaves it as it was.
FileResult replaceByLink(const QString& source, const QString& target);

// What replaceByLink falls back to.
FileResult replaceByCopy(const QString& source, const QString& target);

// Only a regular file; a symlink is not followed.
bool hasOtherNames(const QString& path);

} // namespace platform::files
