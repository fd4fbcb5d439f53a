#include "customers/core/customer_io.h"

#include "platform/errors.h"
#include "platform/files/cp932.h"
#include "platform/files/file_fault.h"
#include "platform/files/text_file.h"

#include <QFileInfo>

namespace customers {

std::optional<LinesRead> readCustomerLines(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    auto read = platform::files::readTextLines(path);
    if (!read)
        return std::nullopt;
    return LinesRead{std::move(read->lines), read->validEncoding};
}

QByteArray customerFileBytes(const QStringList& lines, bool* fits)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return platform::files::encodeCp932(text, fits);
}

void writeCustomerLines(const QString& path, const QStringList& lines)
{
    bool fits = true;
    const QByteArray bytes = customerFileBytes(lines, &fits);
    if (!fits)
        platform::raiseError(platform::error::PathFileAccess,
                             QStringLiteral("Text that code page 932 cannot hold: ") + path);
    if (const platform::files::FileResult written = platform::files::writeBytesAtomically(path, bytes); !written)
        platform::raiseFileError(written.number(), path);
}

} // namespace customers
