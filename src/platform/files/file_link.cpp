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

// The link's own temporary name beside `target`, drawn afresh where another writer holds one;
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

// Linking marks the file changed by the clock of the folder's own file system, whatever the
// source's own times; nullopt where it cannot be told.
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
    // A link's file lies elsewhere, where others may write it in place; a special file has no
    // bytes to share.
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
    // Between two names of one file a rename changes nothing and keeps both: the target was this
    // file already, and the temporary goes, as after a failed rename.
    (void)::unlink(temporary.constData());
    // Only once the temporary is gone: it bears the source's times, which may be old enough to sweep.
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
