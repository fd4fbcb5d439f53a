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
#include <functional>
#include <sys/types.h>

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
    // For a target another program may write meanwhile: once
    // the bytes are flushed, `lastLook` false leaves the target
    // as it is, and a target missing at open() is placed
    // without replacing one that appeared since. Both fail
    // with ECANCELED (changedMeanwhile).
    FileResult commit(const std::function<bool()>& lastLook);

    // The file-system entry the committed file is.
    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }

private:
    // errno of the failed call; drops the temporary.
    FileResult failed();
    void discard();

    QByteArray target_; // file-system bytes
    Flush flush_;
    QByteArray temporary_;
    int descriptor_ = -1;
    bool replacing_ = false; // a target stood there at open()
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// The commit's last look found the target changed.
bool changedMeanwhile(const FileResult& committed);

} // namespace platform::files
