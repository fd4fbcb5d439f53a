#include "platform/files/replacing_write.h"

#include "platform/files/descriptor_write.h"
#include "platform/files/own_temporaries.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

// What stands at `path`, looked at without following a link: failed where a write may not
// replace it; `standing` tells whether anything stands there.
FileResult lookAtTarget(const QByteArray& path, struct stat& status, bool& standing)
{
    standing = ::lstat(path.constData(), &status) == 0;
    if (!standing)
        return errno == ENOENT ? FileResult() : FileResult::lastFailure();
    if (S_ISREG(status.st_mode))
        return {};
    return FileResult::failure(S_ISLNK(status.st_mode) ? ELOOP : S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
}

QByteArray randomSuffix()
{
    static constexpr char Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '\0');
    for (char& c : suffix)
        c = Characters[QRandomGenerator::system()->bounded(int(sizeof Characters - 1))];
    return suffix;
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
    bool replacing = false;
    if (const FileResult fit = lookAtTarget(target_, old, replacing); !fit)
        return fit;
    if (replacing && ::access(target_.constData(), W_OK) != 0)
        return FileResult::lastFailure();
    const QFileInfo place(target);
    const QByteArray folder = QFile::encodeName(place.path()) + '/';
    const QByteArray name = QFile::encodeName(place.fileName());
    // Another writer of the same file may have drawn the same name: draw again.
    constexpr int Draws = 100;
    for (int draw = 0; draw < Draws && descriptor_ < 0; ++draw) {
        const QByteArray temporary = folder + temporaryName(name, randomSuffix());
        descriptor_ = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ >= 0)
            temporary_ = temporary;
        else if (errno != EEXIST)
            return FileResult::lastFailure();
    }
    if (descriptor_ < 0)
        return FileResult::failure(EEXIST);
    // As a direct write would have left it; a disk that keeps no modes keeps the usual one.
    if (replacing)
        (void)::fchmod(descriptor_, old.st_mode & 07777);
    // The temporary just made is stamped by the clock of the folder's own file system, the clock
    // that stamped every other temporary there; so young, it is never swept itself.
    struct stat made {};
    if (::fstat(descriptor_, &made) == 0)
        sweepStaleTemporaries(place.path(), made.st_mtim.tv_sec);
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

FileResult ReplacingWrite::commit()
{
    if (descriptor_ < 0)
        return FileResult::failure(EBADF);
    if (flush_ == Flush::EachFile && ::fdatasync(descriptor_) != 0)
        return failed();
    // Closing reports the faults a network disk keeps back until then. The rename replaces the
    // name, never what a link there leads to: what open() refused but appeared since is replaced
    // itself, and nothing outside the folder is written.
    if (::close(std::exchange(descriptor_, -1)) != 0 || ::rename(temporary_.constData(), target_.constData()) != 0)
        return failed();
    temporary_.clear();
    return {};
}

FileResult ReplacingWrite::failed()
{
    const FileResult cause = FileResult::lastFailure();
    discard();
    return cause;
}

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
