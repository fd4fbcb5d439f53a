#include "platform/files/file_link.h"

#include "platform/files/own_temporaries.h"
#include "platform/files/replacing_write.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

// Draws afresh while another writer holds a name;
// empty when no link could be made.
QByteArray linkedTemporary(const QByteArray& source, const QString& target)
{
    const QFileInfo place(target);
    const QByteArray folder = QFile::encodeName(place.path()) + '/';
    const QByteArray name = QFile::encodeName(place.fileName());
    constexpr int Draws = 100;
    for (int draw = 0; draw < Draws; ++draw) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "link%02d", draw);
        const QByteArray temporary = folder + temporaryName(name, suffix);
        if (::link(source.constData(), temporary.constData()) == 0)
            return temporary;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// ctime: stamped by the folder's own clock.
std::optional<qint64> linkedAt(const QByteArray& temporary)
{
    struct stat linked {};
    if (::lstat(temporary.constData(), &linked) != 0)
        return std::nullopt;
    return linked.st_ctim.tv_sec;
}

} // namespace

FileResult replaceByLink(const QString& source, const QString& target)
{
    if (const FileResult fit = mayReplace(target); !fit)
        return fit;
    // A link's file may be written elsewhere;
    // a special file has no bytes to share.
    struct stat from {};
    if (::lstat(QFile::encodeName(source).constData(), &from) != 0 || !S_ISREG(from.st_mode))
        return replaceByCopy(source, target);
    const QByteArray temporary = linkedTemporary(QFile::encodeName(source), target);
    if (temporary.isEmpty())
        return replaceByCopy(source, target);
    const std::optional<qint64> folderNow = linkedAt(temporary);
    const FileResult renamed = ::rename(temporary.constData(), QFile::encodeName(target).constData()) == 0
        ? FileResult()
        : FileResult::lastFailure();
    // Renaming onto the same file keeps both names.
    (void)::unlink(temporary.constData());
    // Last: the temporary bears the source's times
    // and could be swept.
    if (folderNow)
        sweepStaleTemporaries(QFileInfo(target).path(), *folderNow);
    return renamed;
}

bool hasOtherNames(const QString& path)
{
    struct stat entry {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISREG(entry.st_mode) && entry.st_nlink > 1;
}

FileResult replaceByCopy(const QString& source, const QString& target)
{
    const Fallible<QByteArray> bytes = readWhole(source);
    return bytes ? writeBytesAtomically(target, *bytes) : bytes.result();
}

} // namespace platform::files
