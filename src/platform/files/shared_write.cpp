/*
 * Replaces or takes back a file that another program may also be writing, after checking at the
 * last moment that it still holds what the caller saw. place() does the writing through
 * ReplacingWrite; a first write and a taking back differ in the last look they hand to it. A
 * successful first write yields a PlacedFile, which the caller keeps for the later calls.
 */
#include "platform/files/shared_write.h"

#include "platform/files/entry_steps.h"
#include "platform/files/replacing_write.h"

#include <QFile>

#include <sys/stat.h>

namespace platform::files {

namespace {

// One placing write; `lastLook` as ReplacingWrite::commit.
Fallible<PlacedFile> place(const QString& path, const QByteArray& bytes, const std::function<bool()>& lastLook)
{
    ReplacingWrite file(path);
    FileResult done = file.open();
    if (done)
        done = file.write(bytes);
    if (done)
        done = file.commit(lastLook);
    if (!done)
        return done;
    // The stamp comes from the bytes in hand, not from the path, where another program's file may
    // stand by now.
    return PlacedFile{file.device(), file.inode(), FileStamp::of(bytes)};
}

} // namespace

Fallible<PlacedFile> writeIfStill(const QString& path, const QByteArray& bytes, const FileStamp& expected,
                                  const std::function<void()>& flushed)
{
    return place(path, bytes, [&] {
        if (flushed)
            flushed();
        return FileStamp::current(path) == expected;
    });
}

bool stillPlaced(const QString& path, const PlacedFile& placed)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // A file renamed over the path differs in its inode, one rewritten in place only in its bytes,
    // so both are compared.
    return status.st_dev == placed.device && status.st_ino == placed.inode && FileStamp::current(path) == placed.stamp;
}

bool takeBackIfStill(const QString& path, const PlacedFile& placed, const std::optional<QByteArray>& before)
{
    if (before)
        return bool(place(path, *before, [&] { return stillPlaced(path, placed); }));
    return stillPlaced(path, placed) && removeFile(path);
}

} // namespace platform::files
