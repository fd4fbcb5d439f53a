#include "platform/files/whole_read.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace platform::files {

namespace {

std::optional<QByteArray> readOpened(QFile& file, qint64 mostBytes)
{
    if (file.size() > mostBytes) {
        errno = EOVERFLOW;
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> readWhole(const QString& path, qint64 mostBytes)
{
    errno = 0;
    std::optional<QByteArray> bytes;
    // A pipe would hold the open up until someone writes into it, and a device may never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        errno = info.isDir() ? EISDIR : EINVAL;
    else if (QFile file(path); !path.isEmpty() && file.open(QIODevice::ReadOnly))
        bytes = readOpened(file, mostBytes);
    if (!bytes && errno == 0)
        errno = EIO;
    return bytes;
}

} // namespace platform::files
