#include "platform/files/whole_read.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

std::optional<QByteArray> readOpened(int fd, qint64 mostBytes)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    if (status.st_size > mostBytes) {
        errno = EOVERFLOW;
        return std::nullopt;
    }
    // One byte more than the file holds shows whether it grew meanwhile; it may grow up to the limit.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > mostBytes) {
                errno = EOVERFLOW;
                return std::nullopt;
            }
            bytes.resize(have + std::max<qsizetype>(have, 4096));
        }
        const ssize_t got = ::read(fd, bytes.data() + have, std::size_t(bytes.size() - have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        have += got;
    }
    if (have > mostBytes) {
        errno = EOVERFLOW;
        return std::nullopt;
    }
    bytes.truncate(have);
    return bytes;
}

} // namespace

std::optional<QByteArray> readWhole(const QString& path, qint64 mostBytes)
{
    if (path.isEmpty()) {
        errno = EIO;
        return std::nullopt;
    }
    // Without waiting: opening a pipe for reading would wait for a writer. It is told apart at once.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    errno = 0;
    std::optional<QByteArray> bytes = readOpened(fd, mostBytes);
    const int fault = bytes || errno != 0 ? errno : EIO;
    ::close(fd);
    errno = fault;
    return bytes;
}

} // namespace platform::files
