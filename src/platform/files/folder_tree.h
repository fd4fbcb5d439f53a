#pragma once
// Whole folder trees: make, delete and copy.
// Delete and copy throw at the first fault, naming the entry:
// 76 missing, 70 refused, 58 exists, 61 disk full, 75 other.
// Links are never followed; one in a copy's way gives 75.
#include "platform/files/file_fault.h"

#include <QString>
#include <functional>
#include <optional>

namespace platform::files {

// Done if it stands after, else why not.
FileResult makeFolderPath(const QString& path);
// 0 if it stands after, else the fault number.
int makeFolders(const QString& path);
// nullopt if made now, 0 if a folder stood, else the fault.
std::optional<int> makeNewFolder(const QString& path);

// An entry without owner write refuses it, even for root;
// all is checked first, so a refusal deletes nothing.
void removeFolderTree(const QString& folder);

// For a file already at the destination.
enum class ExistingFiles {
    Refuse,  // stop with error 58
    Replace, // via a temporary; a failure keeps the old
    Keep,
};

// Merges into `destination`, made if missing. Skips pipes,
// sockets, devices and own temporaries; links copy as links.
// Refuses the source or a folder inside it as destination.
// `afterEach` lets events run.
void copyFolderTree(const QString& source, const QString& destination, ExistingFiles existing,
                    const std::function<void()>& afterEach = {});

// Refuse, into a folder just made for this copy: files are
// made exclusively and written directly; the caller flushes
// (folder_commit.h). A failed file is removed again.
void copyIntoNewFolder(const QString& source, const QString& destination, const std::function<void()>& afterEach = {});

// A file the copy carries already stands there.
bool copyWouldMeetFiles(const QString& source, const QString& destination);

} // namespace platform::files
