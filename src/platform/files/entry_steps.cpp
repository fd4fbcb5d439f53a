/*
 * Wraps single system and Qt calls on files and folders so that each returns a FileResult with its
 * errno. The two refusedAs functions sort a failed rename, so that a caller can choose between
 * another name and another way.
 */
#include "platform/files/entry_steps.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

// Reads errno, so nothing may come between the failing call and this.
FileResult resultOf(bool done) { return done ? FileResult() : FileResult::lastFailure(); }

// Qt may fail without setting errno: clear it.
template <class Call>
FileResult resultOfQt(Call call)
{
    // Without this, an older error could pass for the cause. A failure that sets none now gives
    // cause 0, which number() turns into 75.
    errno = 0;
    return resultOf(call());
}

} // namespace

FileResult removeFile(const QString& path) { return resultOf(::unlink(QFile::encodeName(path).constData()) == 0); }

FileResult makeFolder(const QString& path) { return resultOf(::mkdir(QFile::encodeName(path).constData(), 0777) == 0); }

FileResult removeFolderRecursively(const QString& path)
{
    return resultOfQt([&] { return QDir(path).removeRecursively(); });
}

FileResult renameReplacing(const QString& from, const QString& to)
{
    return resultOf(std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0);
}

FileResult renameNoReplace(const QString& from, const QString& to)
{
    // The kernel checks and renames in one step, so no other program can slip an entry in between.
    return resultOf(::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                                QFile::encodeName(to).constData(), RENAME_NOREPLACE)
                    == 0);
}

bool refusedAsTaken(const FileResult& renamed)
{
    return !renamed && (renamed.cause() == EEXIST || renamed.cause() == ENOTEMPTY);
}

bool refusedAsUnsupported(const FileResult& renamed)
{
    const int cause = renamed.cause();
    return !renamed && (cause == EINVAL || cause == ENOSYS || cause == ENOTSUP);
}

FileResult moveFile(const QString& from, const QString& to)
{
    return resultOfQt([&] { return QFile::rename(from, to); });
}

} // namespace platform::files
