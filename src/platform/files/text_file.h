#pragma once
// Text files of the program: code page 932, lines ended by CR LF.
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

// nullopt when the file cannot be opened or read.
std::optional<TextRead> readTextLines(const QString& path);

// Each line followed by CR LF. Written through a temporary of the program's own and renamed over
// the target (replacing_write.h), so a crash or a full disk never leaves half a file. False when
// anything failed (the old file is then unchanged), errno then telling why (see file_fault.h).
bool writeTextLines(const QString& path, const QStringList& lines);
bool writeBytesAtomically(const QString& path, const QByteArray& bytes);

// Appends bytes, creating the file when missing; only to a regular file, never through a link.
// False with errno telling why.
bool appendBytes(const QString& path, const QByteArray& bytes);

} // namespace platform::files
