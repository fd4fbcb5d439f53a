#pragma once
// Whole folder trees: make, delete and copy. Delete and copy stop at the first fault and throw
// RuntimeError with the classic number: 76 a missing folder, 70 a refused entry, 58 a file
// already there, 61 a full disk, 75 anything else; the description names the entry.
// Symbolic links inside a tree are never followed, in the source nor in the destination: a link
// in the destination where the copy would write a file or enter a folder stops it with 75.
#include <QString>
#include <functional>
#include <optional>

namespace platform::files {

// Makes the folder with every missing parent: 0 when it stands afterwards, else the number of
// the fault (see file_fault.h).
int makeFolders(const QString& path);
// Makes the folder alone, its parent standing: nothing when this call made it, else the number of
// the fault, 0 when a folder of that name stood already.
std::optional<int> makeNewFolder(const QString& path);

// Deletes the folder with everything in it, links removed as links. An entry without its write
// permission counts as read-only and refuses the deletion (even for a user the system would let
// through); the whole tree is checked before anything is deleted, so a refusal deletes nothing.
void removeFolderTree(const QString& folder);

// What a copy does with a file that is already at the destination.
enum class ExistingFiles {
    Refuse,  // stop with error 58
    Replace, // through a temporary file (replacing_write.h), so a failed copy leaves the old one whole
    Keep,    // leave it as it is
};

// Copies the content of `source` into the folder at `destination` itself, created when missing,
// merging with what is there. Links are copied as links; pipes, sockets and devices are
// skipped, and so are the program's own temporary files (own_temporaries.h); every other file
// is copied, whatever its name. A destination inside the source is refused. `afterEach` runs after every entry, so a long copy
// can let events run.
void copyFolderTree(const QString& source, const QString& destination, ExistingFiles existing,
                    const std::function<void()>& afterEach = {});

// The same with ExistingFiles::Refuse, for a destination that only this copy writes into (one the
// caller has just made under a name of its own): each file is made exclusively and written
// directly, without a temporary and without waiting for the disk, so the caller flushes the whole
// copy at once (folder_commit.h) before it counts. A file whose copy fails is removed again.
void copyIntoNewFolder(const QString& source, const QString& destination, const std::function<void()>& afterEach = {});

// Whether some file of `source` that a copy carries already stands at its place under
// `destination`.
bool copyWouldMeetFiles(const QString& source, const QString& destination);

} // namespace platform::files
