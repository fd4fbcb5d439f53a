/*
 * Reads a customer file into lines and writes lines back, pairing either with a stamp of the exact
 * bytes handled. A caller keeps that stamp and hands it to the conditional writer, which places
 * the new text only if the file still matches. Both writers build their bytes first, so text that
 * cannot be encoded raises an error before the disk is touched.
 */
#include "customers/core/customer_io.h"

#include "platform/errors.h"
#include "platform/files/cp932.h"
#include "platform/files/file_fault.h"
#include "platform/files/shared_write.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"

#include <QFileInfo>

namespace customers {

std::optional<LinesRead> readCustomerLines(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const auto bytes = platform::files::readWhole(path);
    if (!bytes)
        return std::nullopt;
    platform::files::TextRead text = platform::files::textLinesOf(*bytes);
    return LinesRead{std::move(text.lines), text.validEncoding, platform::files::FileStamp::of(*bytes)};
}

platform::files::FileStamp stampOfRead(const std::optional<LinesRead>& read, const QString& path)
{
    return read ? read->stamp : platform::files::FileStamp::current(path);
}

QByteArray customerFileBytes(const QStringList& lines, bool* fits)
{
    QString text;
    // The last line gets its CR LF too: {"a", "b"} becomes "a\r\nb\r\n".
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return platform::files::encodeCp932(text, fits);
}

namespace {

QByteArray bytesToWrite(const QString& path, const QStringList& lines)
{
    bool fits = true;
    QByteArray bytes = customerFileBytes(lines, &fits);
    if (!fits)
        platform::raiseError(platform::error::PathFileAccess,
                             QStringLiteral("Text that code page 932 cannot hold: ") + path);
    return bytes;
}

} // namespace

platform::files::FileStamp writeCustomerLines(const QString& path, const QStringList& lines)
{
    const QByteArray bytes = bytesToWrite(path, lines);
    if (const platform::files::FileResult written = platform::files::writeBytesAtomically(path, bytes); !written)
        platform::raiseFileError(written.number(), path);
    // Taken from the bytes in memory, not by reading the file again; otherwise a change made right
    // after the write would pass for our own.
    return platform::files::FileStamp::of(bytes);
}

std::optional<platform::files::FileStamp> writeCustomerLinesIfStill(const QString& path, const QStringList& lines,
                                                                    const platform::files::FileStamp& expected)
{
    const auto placed = platform::files::writeIfStill(path, bytesToWrite(path, lines), expected);
    // Tested before the general failure below: a changed file is an expected answer and gives
    // nullopt, while other failures raise.
    if (platform::files::changedMeanwhile(placed.result()))
        return std::nullopt;
    if (!placed)
        platform::raiseFileError(placed.result().number(), path);
    return placed->stamp;
}

} // namespace customers
