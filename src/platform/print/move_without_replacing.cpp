/*
 * Gives a file a new name without overwriting one that already has it. The move tries the
 * strongest way first: a rename that refuses taken names, then a hard link, then a copy into a
 * newly created file; after the last two the source is unlinked. The system itself checks the name
 * while creating it in all three, so there is no separate test beforehand. Results are read from
 * errno, so failure() must run before any other system call.
 */
#include "platform/print/move_without_replacing.h"

#include "platform/files/descriptor_write.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::print {

namespace {

// Call at once, before clean-ups change errno.
MoveOutcome failure()
{
    // A taken name is kept apart from real faults, so a caller can go on to another name.
    return errno == EEXIST ? MoveOutcome(MoveResult::NameTaken)
                           : MoveOutcome(MoveResult::Failed, files::FileResult::lastFailure());
}

files::FileResult copyBytes(int in, int out)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 is the end of the file, a negative count a read error.
        if (got <= 0)
            return got == 0 ? files::FileResult() : files::FileResult::lastFailure();
        if (const files::FileResult put = files::writeWhole(out, QByteArrayView(buffer, got)); !put)
            return put;
    }
}

} // namespace

// QFile::rename checks, then may copy over a file
// that came meanwhile; the system leaves no gap.
MoveOutcome moveWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return MoveResult::Moved;
    // EINVAL: the file system does not know the flag; ENOSYS: the kernel does not know the call.
    // Other errors, a taken name among them, are final.
    if (errno != EINVAL && errno != ENOSYS)
        return failure();
    // No flag here: a hard link refuses a taken name.
    if (::link(source.constData(), target.constData()) != 0) {
        // These errors mean that links cannot be made here, so the bytes are copied instead.
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
            return failure();
        const MoveOutcome copied = copyWithoutReplacing(from, to);
        if (copied != MoveResult::Moved)
            return copied;
    }
    // Link and copy both leave the source in place. If it cannot be removed, the new name is taken
    // back, so that a failed move does not leave the file under two names.
    if (::unlink(source.constData()) != 0) {
        const MoveOutcome failed = failure();
        ::unlink(target.constData());
        return failed;
    }
    return MoveResult::Moved;
}

MoveOutcome copyWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return failure();
    struct stat status {};
    // O_EXCL makes creation fail with EEXIST when the name is taken. If fstat fails, its errno is
    // still there for failure() below.
    const int out = ::fstat(in, &status) == 0
                        ? ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 0777)
                        : -1;
    if (out < 0) {
        const MoveOutcome result = failure();
        ::close(in);
        return result;
    }
    files::FileResult written = copyBytes(in, out);
    ::close(in);
    // close stands first in the condition, so it runs after a failed copy too; the earlier cause
    // is then kept.
    if (::close(out) != 0 && written)
        written = files::FileResult::lastFailure();
    // The target was created above, so removing the partial copy touches no one else's file.
    if (!written) {
        ::unlink(target.constData());
        return {MoveResult::Failed, written};
    }
    return MoveResult::Moved;
}

} // namespace platform::print
