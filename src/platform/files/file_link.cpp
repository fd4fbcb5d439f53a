#include "platform/files/file_link.h"

#include "platform/files/own_temporaries.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace platform::files {

namespace {

// The link's own temporary name beside `target`, drawn afresh where another writer holds one;
// empty when no link could be made, errno telling why.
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

} // namespace

bool replaceByLink(const QString& source, const QString& target)
{
    if (QFileInfo(source).isSymLink())
        return replaceByCopy(source, target);
    removeStaleTemporaries(target);
    const QByteArray temporary = linkedTemporary(QFile::encodeName(source), target);
    if (temporary.isEmpty())
        return replaceByCopy(source, target);
    if (::rename(temporary.constData(), QFile::encodeName(target).constData()) == 0) {
        // Between two names of one file a rename changes nothing and keeps both: the target was
        // this file already, and the temporary goes.
        (void)::unlink(temporary.constData());
        return true;
    }
    const int cause = errno;
    ::unlink(temporary.constData());
    errno = cause;
    return false;
}

bool replaceByCopy(const QString& source, const QString& target)
{
    const std::optional<QByteArray> bytes = readWhole(source);
    return bytes && writeBytesAtomically(target, *bytes);
}

} // namespace platform::files
