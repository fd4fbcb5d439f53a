#pragma once
// Single steps on one entry of a folder (a file, a link, a folder), each handing back why it
// failed.
#include "platform/files/file_fault.h"

#include <QString>

namespace platform::files {

// Removes the file at `path`; a link goes as a link.
FileResult removeFile(const QString& path);

// Makes the folder, its parent standing; fails when anything stands there already.
FileResult makeFolder(const QString& path);

// Removes the folder and everything in it, going on past what cannot be removed; what failed
// last tells why. A folder that is not there counts as removed.
FileResult removeFolderRecursively(const QString& path);

// Renames `from` to `to`, replacing a file or an empty folder that stands there.
FileResult renameReplacing(const QString& from, const QString& to);

// Renames `from` to `to` in one step, never over anything that stands at `to`.
FileResult renameNoReplace(const QString& from, const QString& to);
// Whether renameNoReplace failed as something stands at `to`.
bool refusedAsTaken(const FileResult& renamed);
// Whether it failed only as the file system renames no other way than replacing: a look for
// `to` and renameReplacing do instead.
bool refusedAsUnsupported(const FileResult& renamed);

// Gives the file `from` the name `to`, never over a file that stands there; where the names lie
// on two disks, the file is copied and the original removed.
FileResult moveFile(const QString& from, const QString& to);

} // namespace platform::files
