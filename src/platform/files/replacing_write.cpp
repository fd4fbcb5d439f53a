/*
 * Collects the new content in a temporary beside the target and puts it in place with one rename.
 * The order is open(), any number of write() calls, then commit(). `descriptor_` and `temporary_`
 * tell what is still held: a failed write or commit goes through discard(), which clears both, so
 * later calls return EBADF and the destructor finds nothing to do.
 */
#include "platform/files/replacing_write.h"

#include "platform/files/descriptor_write.h"
#include "platform/files/drawn_name_file.h"
#include "platform/files/entry_steps.h"
#include "platform/files/own_temporaries.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

// Links not followed; `standing`: anything there.
FileResult lookAtTarget(const QByteArray& path, struct stat& status, bool& standing)
{
    // A missing target is fine, but other lstat errors are returned, as they leave open what
    // stands there.
    standing = ::lstat(path.constData(), &status) == 0;
    if (!standing)
        return errno == ENOENT ? FileResult() : FileResult::lastFailure();
    if (S_ISREG(status.st_mode))
        return {};
    return FileResult::failure(S_ISLNK(status.st_mode) ? ELOOP : S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
}

} // namespace

FileResult mayReplace(const QString& path)
{
    struct stat status {};
    bool standing = false;
    return lookAtTarget(QFile::encodeName(path), status, standing);
}

ReplacingWrite::ReplacingWrite(const QString& target, Flush flush) : target_(QFile::encodeName(target)), flush_(flush)
{
}

ReplacingWrite::~ReplacingWrite() { discard(); }

FileResult ReplacingWrite::open()
{
    const QString target = QFile::decodeName(target_);
    struct stat old {};
    bool& replacing = replacing_;
    if (const FileResult fit = lookAtTarget(target_, old, replacing); !fit)
        return fit;
    // Renaming needs write permission on the folder only, so a read-only file would be replaced
    // without this test.
    if (replacing && ::access(target_.constData(), W_OK) != 0)
        return FileResult::lastFailure();
    const QFileInfo place(target);
    // The same folder as the target, since rename() can't move a file between file systems.
    const QByteArray folder = QFile::encodeName(place.path()) + '/';
    const QByteArray name = QFile::encodeName(place.fileName());
    const Fallible<DrawnNameFile> drawn =
        makeFileUnderDrawnName([&](QByteArrayView suffix) { return folder + temporaryName(name, suffix); });
    if (!drawn)
        return drawn.result();
    descriptor_ = drawn->descriptor;
    temporary_ = drawn->path;
    // As a direct write would; failing is harmless.
    if (replacing)
        (void)::fchmod(descriptor_, old.st_mode & 07777);
    // Stamped by the folder's clock; never swept itself.
    struct stat made {};
    if (::fstat(descriptor_, &made) == 0) {
        // Taken from the temporary, and still right after the commit because a rename keeps the
        // inode.
        device_ = made.st_dev;
        inode_ = made.st_ino;
        sweepStaleTemporaries(place.path(), made.st_mtim.tv_sec);
    }
    return {};
}

FileResult ReplacingWrite::write(QByteArrayView bytes)
{
    if (descriptor_ < 0)
        return FileResult::failure(EBADF);
    const FileResult written = writeWhole(descriptor_, bytes);
    if (!written)
        discard();
    return written;
}

FileResult ReplacingWrite::commit() { return commit({}); }

FileResult ReplacingWrite::commit(const std::function<bool()>& lastLook)
{
    if (descriptor_ < 0)
        return FileResult::failure(EBADF);
    // Flushed before the rename, so that the target's name doesn't come to stand for bytes not yet
    // on the disk.
    if (flush_ == Flush::EachFile && ::fdatasync(descriptor_) != 0)
        return failed();
    // A network disk may report faults only at close.
    if (::close(std::exchange(descriptor_, -1)) != 0)
        return failed();
    // Asked as late as possible, just before the rename, to keep the time for an unnoticed change
    // short.
    if (lastLook && !lastLook()) {
        discard();
        return FileResult::failure(ECANCELED);
    }
    // Only for a target that was missing at open(): one that appeared since makes the rename fail,
    // and that is reported as ECANCELED.
    if (lastLook && !replacing_) {
        const QString temporary = QFile::decodeName(temporary_);
        const QString target = QFile::decodeName(target_);
        FileResult placed = renameNoReplace(temporary, target);
        // A disk without the atomic form: one more look is
        // all there is.
        if (refusedAsUnsupported(placed)) {
            struct stat status {};
            placed = ::lstat(target_.constData(), &status) == 0 ? FileResult::failure(EEXIST)
                                                                : renameReplacing(temporary, target);
        }
        if (!placed) {
            const FileResult cause = refusedAsTaken(placed) ? FileResult::failure(ECANCELED) : placed;
            discard();
            return cause;
        }
        // The temporary's name is gone now; clearing it keeps the destructor from unlinking it.
        temporary_.clear();
        return {};
    }
    // Renaming replaces a link that appeared since
    // open(), never its target.
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        return failed();
    temporary_.clear();
    return {};
}

bool changedMeanwhile(const FileResult& committed) { return !committed && committed.cause() == ECANCELED; }

FileResult ReplacingWrite::failed()
{
    // Read first, because the close and unlink in discard() may change errno.
    const FileResult cause = FileResult::lastFailure();
    discard();
    return cause;
}

// May run repeatedly: each part is reset once released.
void ReplacingWrite::discard()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
}

} // namespace platform::files
