/*
 * Puts a finished folder under its final name without replacing another, and flushes it to disk.
 * freeName proposes a name, syncFileSystem flushes the contents, and renameFolderNoReplace does
 * the rename and flushes the parent folder. The last two return 0 when done, else a fault number.
 */
#include "platform/files/folder_commit.h"

#include "platform/files/file_fault.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

bool standing(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// Without rename flags: a folder made between check and
// rename could be replaced, but only while empty.
int renameAfterCheck(const QByteArray& from, const QByteArray& to)
{
    struct stat standing {};
    if (::lstat(to.constData(), &standing) == 0)
        return NameTaken;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : faultNumber(errno);
}

} // namespace

int syncFileSystem(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return faultNumber(errno);
    // Taken before close, which may change errno.
    const int fault = ::syncfs(descriptor) == 0 ? 0 : faultNumber(errno);
    ::close(descriptor);
    return fault;
}

int renameFolderNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int fault = 0;
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
        // The file system lacks the flag or the kernel lacks the call; other errors are final.
        if (errno == EINVAL || errno == ENOSYS)
            fault = renameAfterCheck(source, target);
        else
            fault = errno == EEXIST ? NameTaken : faultNumber(errno);
    }
    if (fault)
        return fault;
    // Flush it: a lost rename leaves the working name.
    const int parent = ::open(QFile::encodeName(QFileInfo(to).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename already stands, so failing to open or flush the parent is not reported.
    if (parent >= 0) {
        (void)::fsync(parent);
        ::close(parent);
    }
    return 0;
}

QString freeName(const QString& folder, const QString& stem, const QString& ending)
{
    QString name = stem + ending;
    // For "a" and ".txt" it tries a.txt, a-2.txt, a-3.txt. The name is free only at the time of
    // the check, so the rename must still refuse a taken one.
    for (int n = 2; standing(folder + u'/' + name); ++n)
        name = stem + u'-' + QString::number(n) + ending;
    return name;
}

} // namespace platform::files
