#pragma once
// Whole folder trees: delete and copy. Both stop at the first fault and throw RuntimeError with
// the classic number: 76 a missing folder, 70 a refused entry, 58 a file already there, 61 a
// full disk, 75 anything else. Symbolic links inside a tree are never followed.
#include <QString>

namespace platform::files {

// Deletes the folder with everything in it, links removed as links. An entry without its write
// permission counts as read-only and refuses the deletion (even for a user the system would let
// through); the whole tree is checked before anything is deleted, so a refusal deletes nothing.
void removeFolderTree(const QString& folder);

// Copies the content of `source` into the folder at `destination` itself, created when missing,
// merging with what is there. An existing file is replaced only when `overwrite` is set, and
// then through a temporary file, so a failed copy leaves the old one whole. Links are copied as
// links; pipes, sockets and devices are skipped. A destination inside the source is refused.
void copyFolderTree(const QString& source, const QString& destination, bool overwrite);

} // namespace platform::files
