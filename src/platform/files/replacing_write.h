#pragma once
// Writes a file whole or not at all: the bytes go to a temporary of the program's own in the same
// folder (own_temporaries.h), made exclusively, flushed to the disk and renamed over the target,
// so a crash or a full disk never leaves half a file. A replaced file keeps its permissions; a
// new one gets the usual mode (0666 less the umask). Only a regular file is ever replaced: a
// data folder from a share or a stick may carry a link or a device node under a data file's
// name, and a write through it would land outside the folder. Folders of the path may be links.
#include "platform/files/file_fault.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform::files {

// Whether a write may replace what stands at `path`: nothing, or a regular file. Failed with
// ELOOP for a symbolic link (whatever it leads to), EISDIR for a folder, EINVAL for any other
// special file, or as the look itself failed.
FileResult mayReplace(const QString& path);

// Who brings the written bytes to the disk.
enum class Flush {
    EachFile,   // the commit, before the rename
    ByTheCaller // the caller, for many files at once (folder_commit.h), before they count
};

class ReplacingWrite {
public:
    explicit ReplacingWrite(const QString& target, Flush flush = Flush::EachFile);
    // A write not committed is thrown away, the target untouched.
    ~ReplacingWrite();
    ReplacingWrite(const ReplacingWrite&) = delete;
    ReplacingWrite& operator=(const ReplacingWrite&) = delete;

    // After a failure the temporary is gone and the target as it was. A target the user may not
    // write is refused, as a direct write would be, and so is one that is no regular file
    // (mayReplace). Opening also sweeps the folder's day-old temporaries, which no write still
    // holds (own_temporaries.h).
    FileResult open();
    FileResult write(QByteArrayView bytes);
    FileResult commit();

private:
    // The cause of the call that just failed, the temporary thrown away.
    FileResult failed();
    void discard();

    QByteArray target_; // file-system bytes
    Flush flush_;
    QByteArray temporary_;
    int descriptor_ = -1;
};

} // namespace platform::files
