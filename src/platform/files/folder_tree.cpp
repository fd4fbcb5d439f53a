#include "platform/files/folder_tree.h"

#include "platform/errors.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

constexpr int FileAlreadyExists = 58;

fs::path toPath(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

QString toText(const fs::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.native())); }

[[noreturn]] void raiseFor(const std::error_code& code)
{
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted
        || code == std::errc::read_only_file_system)
        raiseError(error::PermissionDenied);
    if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory)
        raiseError(error::PathNotFound);
    if (code == std::errc::no_space_on_device)
        raiseError(error::DiskFull);
    raiseError(error::PathFileAccess);
}

void check(const std::error_code& code)
{
    if (code)
        raiseFor(code);
}

bool isReadOnly(const fs::file_status& status)
{
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

fs::path existingFolder(const QString& folder)
{
    std::error_code code;
    const fs::path path = toPath(folder);
    if (folder.isEmpty() || !fs::is_directory(path, code))
        raiseError(error::PathNotFound);
    return path;
}

void refuseReadOnlyEntries(const fs::path& folder)
{
    std::error_code code;
    if (isReadOnly(fs::symlink_status(folder, code)))
        raiseError(error::PermissionDenied);
    check(code);
    fs::recursive_directory_iterator it(folder, code), end;
    for (; !code && it != end; it.increment(code)) {
        const fs::file_status status = it->symlink_status(code);
        if (code)
            break;
        if (!fs::is_symlink(status) && isReadOnly(status))
            raiseError(error::PermissionDenied);
    }
    check(code);
}

void copyFile(const fs::path& from, const fs::path& to)
{
    QFile source(toText(from));
    if (!source.open(QIODevice::ReadOnly))
        raiseError(source.error() == QFileDevice::PermissionsError ? error::PermissionDenied : error::PathFileAccess);
    QSaveFile target(toText(to));
    if (!target.open(QIODevice::WriteOnly))
        raiseError(target.error() == QFileDevice::PermissionsError ? error::PermissionDenied : error::PathFileAccess);
    constexpr qint64 ChunkSize = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(ChunkSize);
        if (source.error() != QFileDevice::NoError || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            raiseError(error::PathFileAccess);
        }
    }
    if (!target.commit())
        raiseError(target.error() == QFileDevice::ResourceError ? error::DiskFull : error::PathFileAccess);
    // A copy keeps its original's time, as a backup should.
    std::error_code ignored;
    fs::last_write_time(to, fs::last_write_time(from, ignored), ignored);
}

// What stands at `path` now, not_found included; a fault here shows in the step that follows.
fs::file_status presentStatus(const fs::path& path)
{
    std::error_code ignored;
    return fs::symlink_status(path, ignored);
}

void copyEntry(const fs::path& from, const fs::file_status& status, const fs::path& to, ExistingFiles policy)
{
    std::error_code code;
    if (fs::is_directory(status)) {
        if (!fs::is_directory(presentStatus(to)))
            fs::create_directory(to, code);
        check(code);
        return;
    }
    if (!fs::is_symlink(status) && !fs::is_regular_file(status))
        return;
    const fs::file_status existing = presentStatus(to);
    if (fs::exists(existing)) {
        if (policy == ExistingFiles::Keep)
            return;
        if (policy == ExistingFiles::Refuse)
            raiseError(FileAlreadyExists, QStringLiteral("File already exists"));
        if (fs::is_directory(existing))
            raiseError(error::PathFileAccess);
    }
    if (fs::is_symlink(status)) {
        if (fs::exists(existing))
            fs::remove(to, code);
        if (!code)
            fs::copy_symlink(from, to, code);
        check(code);
        return;
    }
    copyFile(from, to);
}

fs::path normalFolder(const fs::path& folder)
{
    std::error_code code;
    fs::path path = fs::weakly_canonical(folder, code).lexically_normal();
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

bool isSameOrInside(const fs::path& inner, const fs::path& outer)
{
    const fs::path relative = normalFolder(inner).lexically_relative(normalFolder(outer));
    return !relative.empty() && relative.begin()->native() != "..";
}

} // namespace

void removeFolderTree(const QString& folder)
{
    const fs::path path = existingFolder(folder);
    refuseReadOnlyEntries(path);
    std::error_code code;
    fs::remove_all(path, code);
    check(code);
}

void copyFolderTree(const QString& source, const QString& destination, ExistingFiles existing,
                    const std::function<void()>& afterEach)
{
    const fs::path from = existingFolder(source);
    const fs::path to = toPath(destination);
    if (destination.isEmpty() || isSameOrInside(to, from))
        raiseError(error::PathFileAccess);
    std::error_code code;
    if (!fs::is_directory(to, code))
        fs::create_directories(to, code);
    check(code);
    fs::recursive_directory_iterator it(from, code), end;
    for (; !code && it != end; it.increment(code)) {
        const fs::file_status status = it->symlink_status(code);
        if (code)
            break;
        copyEntry(it->path(), status, to / it->path().lexically_relative(from), existing);
        if (afterEach)
            afterEach();
    }
    check(code);
}

bool copyWouldMeetFiles(const QString& source, const QString& destination)
{
    const fs::path from = existingFolder(source);
    const fs::path to = toPath(destination);
    std::error_code code;
    fs::recursive_directory_iterator it(from, code), end;
    for (; !code && it != end; it.increment(code)) {
        const fs::file_status status = it->symlink_status(code);
        if (code || fs::is_directory(status))
            continue;
        if (fs::exists(presentStatus(to / it->path().lexically_relative(from))))
            return true;
    }
    return false;
}

} // namespace platform::files
