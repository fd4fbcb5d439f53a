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

// Links not followed; `standing`: anything there.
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
    // Another writer may have drawn the name.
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
    // As a direct write would; failing is harmless.
    if (replacing)
        (void)::fchmod(descriptor_, old.st_mode & 07777);
    // Stamped by the folder's clock; never swept itself.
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
    // A network disk may report faults only at close.
    // Renaming replaces a link that appeared since
    // open(), never its target.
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
