#include "platform/print/move_without_replacing.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::print {

namespace {

MoveResult failure() { return errno == EEXIST ? MoveResult::NameTaken : MoveResult::Failed; }

bool copyBytes(int in, int out)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got <= 0)
            return got == 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, std::size_t(got - done));
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

} // namespace

// QFile::rename checks, then may copy over a file
// that came meanwhile; the system leaves no gap.
MoveResult moveWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return MoveResult::Moved;
    if (errno != EINVAL && errno != ENOSYS)
        return failure();
    // No flag here: a hard link refuses a taken name.
    if (::link(source.constData(), target.constData()) != 0) {
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
            return failure();
        const MoveResult copied = copyWithoutReplacing(from, to);
        if (copied != MoveResult::Moved)
            return copied;
    }
    if (::unlink(source.constData()) != 0) {
        ::unlink(target.constData());
        return MoveResult::Failed;
    }
    return MoveResult::Moved;
}

MoveResult copyWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return MoveResult::Failed;
    struct stat status {};
    const int out = ::fstat(in, &status) == 0
                        ? ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 0777)
                        : -1;
    if (out < 0) {
        const MoveResult result = failure();
        ::close(in);
        return result;
    }
    bool written = copyBytes(in, out);
    ::close(in);
    written = ::close(out) == 0 && written;
    if (!written) {
        ::unlink(target.constData());
        return MoveResult::Failed;
    }
    return MoveResult::Moved;
}

} // namespace platform::print
