/*
 * Walks whole folder trees to delete or copy them, throwing at the first fault. Deleting takes two
 * passes: refuseReadOnlyEntries() looks through the tree before fs::remove_all() touches it. Both
 * public copies run through copyTree(), which checks the destination, walks the source and hands
 * each entry to copyEntry(). There the entry's type, the Writes mode and the policy decide between
 * making a folder, copying a link and one of two file writers. The functions that make folders
 * return their fault instead of throwing it.
 */
#include "platform/files/folder_tree.h"

#include "platform/errors.h"
#include "platform/files/descriptor_write.h"
#include "platform/files/file_fault.h"
#include "platform/files/own_temporaries.h"
#include "platform/files/replacing_write.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

constexpr int FileAlreadyExists = 58;

// Replacing: via flushed temporaries.
// InPlace: direct, for the copy's own folder.
enum class Writes { Replacing, InPlace };

fs::path toPath(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

QString toText(const fs::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.native())); }

// Throws the fault, naming `path`.
void check(const std::error_code& code, const fs::path& path)
{
    if (code)
        raiseFileError(faultNumber(code.value()), toText(path));
}

// Tests the owner's bit alone: 0444 is read-only, 0644 is not. A failed look yields
// perms::unknown, which has the bit set, so it passes here and the caller's check of the code
// reports it.
bool isReadOnly(const fs::file_status& status)
{
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

// Follows links, so a link to a folder is accepted. Whatever the look's error was, the caller gets
// PathNotFound. The empty text is refused before any path is looked at.
fs::path existingFolder(const QString& folder)
{
    std::error_code code;
    const fs::path path = toPath(folder);
    if (folder.isEmpty() || !fs::is_directory(path, code))
        raiseFileError(error::PathNotFound, folder);
    return path;
}

// The top folder is tested apart, because the iterator yields only what lies below it. Links are
// passed over, as their own mode says nothing about whether they may be deleted.
void refuseReadOnlyEntries(const fs::path& folder)
{
    std::error_code code;
    if (isReadOnly(fs::symlink_status(folder, code)))
        raiseFileError(error::PermissionDenied, toText(folder));
    check(code, folder);
    // A fault in the constructor or in increment() ends the loop through `code`, so the check
    // after the loop tells a finished walk from a broken one.
    fs::recursive_directory_iterator it(folder, code), end;
    for (; !code && it != end; it.increment(code)) {
        const fs::file_status status = it->symlink_status(code);
        if (code)
            break;
        if (!fs::is_symlink(status) && isReadOnly(status))
            raiseFileError(error::PermissionDenied, toText(it->path()));
    }
    check(code, folder);
}

[[noreturn]] void raiseAlreadyThere(const fs::path& path)
{
    raiseError(FileAlreadyExists, QStringLiteral("File already exists: ") + toText(path));
}

// A failure leaves the target as it was.
void copyFileReplacing(const fs::path& from, const fs::path& to)
{
    const QString sourcePath = toText(from);
    const QString targetPath = toText(to);
    QFile source(sourcePath);
    // Cleared so that a failure which sets no errno isn't reported with the number of some earlier
    // call.
    errno = 0;
    if (!source.open(QIODevice::ReadOnly))
        raiseFileError(faultNumber(errno), sourcePath);
    ReplacingWrite target(targetPath);
    if (const FileResult opened = target.open(); !opened)
        raiseFileError(opened.number(), targetPath);
    // Read in pieces of 1 MiB, so a large file never sits in memory whole. A throw from inside the
    // loop destroys `target` uncommitted, which removes its temporary.
    constexpr qint64 ChunkSize = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(ChunkSize);
        if (source.error() != QFileDevice::NoError)
            raiseFileError(faultNumber(errno), sourcePath);
        if (const FileResult written = target.write(chunk); !written)
            raiseFileError(written.number(), targetPath);
    }
    if (const FileResult committed = target.commit(); !committed)
        raiseFileError(committed.number(), targetPath);
    // Keep the original's time, as a backup should.
    std::error_code ignored;
    fs::last_write_time(to, fs::last_write_time(from, ignored), ignored);
}

// Made exclusively, so a failure may remove it.
void copyFileInPlace(const fs::path& from, const fs::path& to)
{
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        raiseFileError(faultNumber(errno), toText(from));
    // O_EXCL makes the open fail if anything stands there, even a dangling link. From here on the
    // file at `to` is known to be this call's own, which is what allows fail() to unlink it.
    const int target = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (target < 0) {
        // Saved first, since the close that follows may overwrite errno.
        const int cause = errno;
        ::close(source);
        if (cause == EEXIST)
            raiseAlreadyThere(to);
        raiseFileError(faultNumber(cause), toText(to));
    }
    // Cleans up and then throws, so no caller continues after it. The cause comes in as an
    // argument and is therefore read from errno before the closes and the unlink can change it.
    const auto fail = [&](const fs::path& failed, bool targetOpen, FileResult cause) {
        ::close(source);
        if (targetOpen)
            ::close(target);
        ::unlink(to.c_str());
        raiseFileError(cause.number(), toText(failed));
    };
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const ssize_t got = ::read(source, buffer.data(), buffer.size());
        if (got == 0)
            break;
        // A read interrupted by a signal has delivered nothing and is tried again; other errors
        // end the copy.
        if (got < 0) {
            if (errno != EINTR)
                fail(from, true, FileResult::lastFailure());
            continue;
        }
        if (const FileResult written = writeWhole(target, QByteArrayView(buffer.data(), got)); !written)
            fail(to, true, written);
    }
    // Keep the original's time, as a backup should.
    struct stat original {};
    if (::fstat(source, &original) == 0) {
        // Must follow the last write, which would stamp the current time again. UTIME_OMIT leaves
        // the access time alone.
        const timespec times[2]{{0, UTIME_OMIT}, original.st_mtim};
        (void)::futimens(target, times);
    }
    // A network disk may report faults only at close.
    errno = 0;
    // The descriptor is given up even when close fails, hence `false`: a second close could hit a
    // number already reused.
    if (::close(target) != 0)
        fail(to, false, FileResult::lastFailure());
    ::close(source);
}

// Own temporaries are never copied.
bool isOwnTemporaryFile(const fs::path& path, const fs::file_status& status)
{
    return fs::is_regular_file(status) && isOwnTemporary(QByteArrayView(path.filename().native()));
}

// not_found included; a fault shows in the next step.
fs::file_status presentStatus(const fs::path& path)
{
    std::error_code ignored;
    return fs::symlink_status(path, ignored);
}

// Order matters here: folders are merged under every policy, then pipes, devices and own
// temporaries drop out silently, and only files and links reach the policy.
void copyEntry(const fs::path& from, const fs::file_status& status, const fs::path& to, ExistingFiles policy,
               Writes writes)
{
    std::error_code code;
    if (fs::is_directory(status)) {
        // A link would lead the copy elsewhere.
        const fs::file_status there = presentStatus(to);
        if (fs::is_symlink(there))
            raiseFileError(error::PathFileAccess, toText(to));
        // One level is enough, as the walk yields a folder before its contents. If a file stands
        // there, the creation fails and the check throws.
        if (!fs::is_directory(there))
            fs::create_directory(to, code);
        check(code, to);
        return;
    }
    if (!fs::is_symlink(status) && !fs::is_regular_file(status))
        return;
    if (isOwnTemporaryFile(from, status))
        return;
    // No policy is consulted in this mode: both the exclusive open and the link creation fail by
    // themselves on a taken name.
    if (writes == Writes::InPlace) {
        if (!fs::is_symlink(status))
            return copyFileInPlace(from, to);
        fs::copy_symlink(from, to, code);
        if (code == std::errc::file_exists)
            raiseAlreadyThere(to);
        return check(code, to);
    }
    // The status of the entry itself, so a dangling link at the destination also counts as
    // existing.
    const fs::file_status existing = presentStatus(to);
    if (fs::exists(existing)) {
        if (policy == ExistingFiles::Keep)
            return;
        if (policy == ExistingFiles::Refuse)
            raiseAlreadyThere(to);
        // Never what a link leads to.
        if (!fs::is_regular_file(existing) && !(fs::is_symlink(existing) && fs::is_symlink(status)))
            raiseFileError(error::PathFileAccess, toText(to));
    }
    // A link can't be created over an existing name, so the old entry goes first. If its removal
    // fails, `code` stops the creation and is reported.
    if (fs::is_symlink(status)) {
        if (fs::exists(existing))
            fs::remove(to, code);
        if (!code)
            fs::copy_symlink(from, to, code);
        check(code, to);
        return;
    }
    copyFileReplacing(from, to);
}

// Resolves links in the part of the path that exists, so a destination not made yet can be
// compared too. "/a/b/" ends in an empty file name and becomes "/a/b"; "/" has no relative part
// and stays.
fs::path normalFolder(const fs::path& folder)
{
    std::error_code code;
    fs::path path = fs::weakly_canonical(folder, code).lexically_normal();
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

// Compares whole components, not text. Against "/a/b", "/a/b/c" gives "c" and "/a/b" gives ".",
// both inside; "/a/bc" gives "../bc" and is outside.
bool isSameOrInside(const fs::path& inner, const fs::path& outer)
{
    const fs::path relative = normalFolder(inner).lexically_relative(normalFolder(outer));
    return !relative.empty() && relative.begin()->native() != "..";
}

void copyTree(const QString& source, const QString& destination, ExistingFiles existing, Writes writes,
              const std::function<void()>& afterEach)
{
    const fs::path from = existingFolder(source);
    const fs::path to = toPath(destination);
    // Tested before anything is made: a destination within the source would be met by the walk and
    // copied into itself.
    if (destination.isEmpty() || isSameOrInside(to, from))
        raiseFileError(error::PathFileAccess, destination);
    std::error_code code;
    if (!fs::is_directory(to, code))
        fs::create_directories(to, code);
    check(code, to);
    fs::recursive_directory_iterator it(from, code), end;
    for (; !code && it != end; it.increment(code)) {
        const fs::file_status status = it->symlink_status(code);
        if (code)
            break;
        // The path below the source is put under the destination: with source "/s", the entry
        // "/s/x/y" lands at `to`/x/y.
        copyEntry(it->path(), status, to / it->path().lexically_relative(from), existing, writes);
        // Runs after skipped entries as well, so its calls count entries walked, not files copied.
        if (afterEach)
            afterEach();
    }
    check(code, from);
}

} // namespace

void removeFolderTree(const QString& folder)
{
    const fs::path path = existingFolder(folder);
    refuseReadOnlyEntries(path);
    std::error_code code;
    fs::remove_all(path, code);
    check(code, path);
}

void copyFolderTree(const QString& source, const QString& destination, ExistingFiles existing,
                    const std::function<void()>& afterEach)
{
    copyTree(source, destination, existing, Writes::Replacing, afterEach);
}

// Refuse is passed for form, as the in-place branch of copyEntry() doesn't read it.
void copyIntoNewFolder(const QString& source, const QString& destination, const std::function<void()>& afterEach)
{
    copyTree(source, destination, ExistingFiles::Refuse, Writes::InPlace, afterEach);
}

// The error code decides, not the returned bool, which is false for a folder that already stood.
FileResult makeFolderPath(const QString& path)
{
    std::error_code code;
    fs::create_directories(toPath(path), code);
    return code ? FileResult::failure(code.value()) : FileResult();
}

int makeFolders(const QString& path) { return makeFolderPath(path).number(); }

// create_directory() has three outcomes: true when made, false without a code when a folder stood,
// false with a code on a fault.
std::optional<int> makeNewFolder(const QString& path)
{
    std::error_code code;
    if (fs::create_directory(toPath(path), code))
        return std::nullopt;
    return code ? faultNumber(code.value()) : 0;
}

bool copyWouldMeetFiles(const QString& source, const QString& destination)
{
    const fs::path from = existingFolder(source);
    const fs::path to = toPath(destination);
    std::error_code code;
    fs::recursive_directory_iterator it(from, code), end;
    for (; !code && it != end; it.increment(code)) {
        // Folders merge and so are no conflict. An entry whose status can't be read is passed
        // over, and the next increment() resets `code`.
        const fs::file_status status = it->symlink_status(code);
        if (code || fs::is_directory(status) || isOwnTemporaryFile(it->path(), status))
            continue;
        if (fs::exists(presentStatus(to / it->path().lexically_relative(from))))
            return true;
    }
    return false;
}

} // namespace platform::files
