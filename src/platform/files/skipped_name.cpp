/*
 * Spells out the entries a listing had to leave out and finds, from the file's type, the reason to
 * report.
 */
#include "platform/files/skipped_name.h"

#include "platform/files/cp932.h"

#include <QFile>
#include <sys/stat.h>

namespace platform::files {

QString SkippedName::name() const
{
    return reason == SkipReason::NotUtf8 ? decodeCp932(bytes) : QFile::decodeName(bytes);
}

QString SkippedName::readable() const
{
    return (folder.endsWith(u'/') ? folder : folder + u'/') + name();
}

bool noteUnreadableFile(std::vector<SkippedName>& skipped, const QString& folder, const QString& name)
{
    const QByteArray path = QFile::encodeName(folder + u'/' + name);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return false;
    // stat follows a link, where lstat only showed that an entry exists; a dangling link fails
    // here and so becomes CannotBeRead.
    const bool special = ::stat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode);
    skipped.push_back({folder, QFile::encodeName(name), special ? SkipReason::NotRegularFile : SkipReason::CannotBeRead});
    return true;
}

} // namespace platform::files
