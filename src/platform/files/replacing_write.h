#pragma once
// Writes a file whole or not at all, via an own temporary
// renamed over it. A replaced file keeps its mode.
// Only a regular file is replaced: a link or device from a
// share or stick would lead the write elsewhere.
// Folders of the path may be links.
#include "platform/files/file_fault.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform::files {

// Ok for nothing or a regular file; else ELOOP (symlink),
// EISDIR, EINVAL (other special file) or the look's errno.
FileResult mayReplace(const QString& path);

// Who flushes the written bytes.
enum class Flush {
    EachFile,   // the commit, before the rename
    ByTheCaller // many at once (folder_commit.h)
};

class ReplacingWrite {
public:
    explicit ReplacingWrite(const QString& target, Flush flush = Flush::EachFile);
    // Uncommitted: thrown away, target untouched.
    ~ReplacingWrite();
    ReplacingWrite(const ReplacingWrite&) = delete;
    ReplacingWrite& operator=(const ReplacingWrite&) = delete;

    // Refuses a target the user may not write or that
    // is no regular file. Also sweeps old temporaries.
    FileResult open();
    FileResult write(QByteArrayView bytes);
    FileResult commit();

private:
    // errno of the failed call; drops the temporary.
    FileResult failed();
    void discard();

    QByteArray target_; // file-system bytes
    Flush flush_;
    QByteArray temporary_;
    int descriptor_ = -1;
};

} // namespace platform::files
