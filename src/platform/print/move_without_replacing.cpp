#include "platform/print/move_without_replacing.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform::print {

namespace {

MoveResult failure() { return errno == EEXIST ? MoveResult::NameTaken : MoveResult::Failed; }

} // namespace

// QFile::rename checks for the name first and, when the move then fails, copies over whatever
// arrived meanwhile; the system's own refusal leaves no such gap.
MoveResult moveWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return MoveResult::Moved;
    if (errno != EINVAL && errno != ENOSYS)
        return failure();
    // A file system without the flag: a hard link refuses a taken name just as well.
    if (::link(source.constData(), target.constData()) != 0)
        return failure();
    if (::unlink(source.constData()) != 0) {
        ::unlink(target.constData());
        return MoveResult::Failed;
    }
    return MoveResult::Moved;
}

} // namespace platform::print
