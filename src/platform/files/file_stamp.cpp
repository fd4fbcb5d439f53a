/*
 * Fingerprints file contents by SHA-256, so that two stamps can be compared without keeping the
 * bytes.
 */
#include "platform/files/file_stamp.h"

#include "platform/files/whole_read.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace platform::files {

FileStamp FileStamp::of(QByteArrayView bytes)
{
    return {Kind::Held, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

FileStamp FileStamp::current(const QString& path)
{
    const QFileInfo file(path);
    // exists() follows links; the second test keeps a dangling one from counting as missing.
    if (!file.exists() && !file.isSymLink())
        return {};
    const Fallible<QByteArray> bytes = readWhole(path);
    if (!bytes)
        return {Kind::Unreadable, {}};
    return of(*bytes);
}

} // namespace platform::files
