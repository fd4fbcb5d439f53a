#pragma once
// Single-entry steps that tell why they failed.
#include "platform/files/file_fault.h"

#include <QString>

namespace platform::files {

// A link is removed itself, not its file.
FileResult removeFile(const QString& path);

// Fails if anything stands there.
FileResult makeFolder(const QString& path);

// Goes on past failures; the last tells why.
// A missing folder counts as removed.
FileResult removeFolderRecursively(const QString& path);

// Replaces a file or empty folder at `to`.
FileResult renameReplacing(const QString& from, const QString& to);

// Atomic; never over anything at `to`.
FileResult renameNoReplace(const QString& from, const QString& to);
// Failed as something stands at `to`.
bool refusedAsTaken(const FileResult& renamed);
// Unsupported: check `to`, then renameReplacing.
bool refusedAsUnsupported(const FileResult& renamed);

// Never over a file; across disks, copy and delete.
FileResult moveFile(const QString& from, const QString& to);

} // namespace platform::files
