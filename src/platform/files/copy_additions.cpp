/*
 * Lists the entries a copy would create and can delete them again. Construct it before copying,
 * because it tells additions by their absence from the destination at that moment.
 */
#include "platform/files/copy_additions.h"

#include <QFile>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

bool entryStands(const fs::path& path)
{
    // lstat sees the entry itself, so a dangling link counts as standing.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

CopyAdditions::CopyAdditions(const QString& source, const QString& destination)
{
    const fs::path from(QFile::encodeName(source).toStdString());
    const fs::path to(QFile::encodeName(destination).toStdString());
    if (!entryStands(to))
        folders_.push_back(to.native());
    std::error_code code;
    fs::recursive_directory_iterator it(from, code), end;
    for (; !code && it != end; it.increment(code)) {
        // With source /a and destination /b, /a/x/y becomes /b/x/y.
        const fs::path place = to / it->path().lexically_relative(from);
        if (entryStands(place))
            continue;
        (fs::is_directory(it->symlink_status(code)) ? folders_ : files_).push_back(place.native());
    }
}

void CopyAdditions::takeBack() const
{
    for (const std::string& file : files_) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
            ::unlink(file.c_str());
    }
    // Innermost first, because rmdir refuses a folder that still holds something.
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
        ::rmdir(folder->c_str());
}

} // namespace platform::files
