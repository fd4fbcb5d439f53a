/*
 * Reads a regular file into memory up to a size limit, even if it grows meanwhile. openRegularFile
 * opens and checks the file and tells its size; readOpened takes that size as a first guess for
 * its buffer and reads until the end of the file; readWhole joins the two and closes the
 * descriptor.
 */
#include "platform/files/whole_read.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

// Doubled, by a page at least, but at most one byte
// over the limit, which tells a file too large.
qsizetype grownSize(qsizetype have, qint64 mostBytes)
{
    // AnySize is the largest qint64, so adding one to it would overflow.
    const qint64 oneOver = mostBytes == AnySize ? AnySize : mostBytes + 1;
    // With 101 bytes read and a limit of 1000, the step is min(4096, 900), which makes a buffer of
    // 1001.
    return qsizetype(have + std::min<qint64>(std::max<qint64>(have, 4096), oneOver - have));
}

Fallible<QByteArray> readOpened(int fd, qint64 size, qint64 mostBytes)
{
    if (size > mostBytes)
        return FileResult::failure(EOVERFLOW);
    // A spare byte shows whether it grew.
    QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > mostBytes)
                return FileResult::failure(EOVERFLOW);
            bytes.resize(grownSize(have, mostBytes));
        }
        const ssize_t got = ::read(fd, bytes.data() + have, std::size_t(bytes.size() - have));
        // A signal interrupted the read before it got anything, so it is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FileResult::lastFailure();
        if (got == 0)
            break;
        have += got;
    }
    if (have > mostBytes)
        return FileResult::failure(EOVERFLOW);
    // Drops the part of the buffer that was never filled and holds no defined bytes.
    bytes.truncate(have);
    return bytes;
}

} // namespace

Fallible<QByteArray> readWhole(const QString& path, qint64 mostBytes)
{
    qint64 size = 0;
    const Fallible<int> fd = openRegularFile(path, &size);
    if (!fd)
        return fd.result();
    Fallible<QByteArray> bytes = readOpened(*fd, size, mostBytes);
    ::close(*fd);
    return bytes;
}

Fallible<int> openRegularFile(const QString& path, qint64* size)
{
    if (path.isEmpty())
        return FileResult::failure(EIO);
    // Non-blocking: a pipe would wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileResult::lastFailure();
    struct stat status;
    FileResult unfit;
    if (::fstat(fd, &status) != 0)
        unfit = FileResult::lastFailure();
    else if (!S_ISREG(status.st_mode))
        unfit = FileResult::failure(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    // A FileResult is true on success, so despite its name `unfit` is false just when the file was
    // turned down.
    if (!unfit) {
        ::close(fd);
        return unfit;
    }
    if (size)
        *size = status.st_size;
    return fd;
}

} // namespace platform::files
