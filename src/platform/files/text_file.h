#pragma once
// Text files of the program: code page 932, lines ended by CR LF.
#include "platform/files/file_fault.h"
#include "platform/files/replacing_write.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::files {

// Splits at CR LF; a lone LF or a lone CR also ends a line. A final line end adds no line.
QStringList splitLines(QStringView text);

// Splits bytes at CR LF only: a lone CR or LF is a byte of its line, so joining the lines with
// CR LF gives the bytes back. A final line end adds no line.
QList<QByteArray> splitCrLfLines(const QByteArray& bytes);

// Line ends by the same rule as splitLines, counted on the bytes as they are read (a code page 932 trail
// byte is never CR or LF); nullopt when the device fails while reading.
std::optional<qint64> countLineEnds(QIODevice& device);

struct TextRead {
    QStringList lines;
    bool validEncoding = true; // false when some bytes were not code page 932
};

// No lines when the file cannot be opened or read.
Fallible<TextRead> readTextLines(const QString& path);

// Each line followed by CR LF. Written through a temporary of the program's own and renamed over
// the target (replacing_write.h), so a crash or a full disk never leaves half a file. After a
// failure the old file is unchanged.
FileResult writeTextLines(const QString& path, const QStringList& lines);
// The same for bytes; `flush` as ReplacingWrite takes it.
FileResult writeBytesAtomically(const QString& path, const QByteArray& bytes, Flush flush = Flush::EachFile);

// Appends bytes, creating the file when missing; only to a regular file, never through a link.
FileResult appendBytes(const QString& path, const QByteArray& bytes);

} // namespace platform::files
