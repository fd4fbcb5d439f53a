#pragma once
// Text files: code page 932, CR LF line ends.
#include "platform/files/file_fault.h"
#include "platform/files/replacing_write.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::files {

// CR LF, LF or CR; a final line end adds no line.
QStringList splitLines(QStringView text);

// CR LF only: joining with CR LF restores the bytes.
// A final line end adds no line.
QList<QByteArray> splitCrLfLines(const QByteArray& bytes);

// As splitLines, on raw bytes: no code page 932 trail
// byte is CR or LF. nullopt when a read fails.
std::optional<qint64> countLineEnds(QIODevice& device);

struct TextRead {
    QStringList lines;
    bool validEncoding = true; // false when some bytes were not code page 932
};

TextRead textLinesOf(QByteArrayView bytes);

// Written whole or not at all (replacing_write.h).
FileResult writeTextLines(const QString& path, const QStringList& lines);
// The same for bytes; `flush` as ReplacingWrite.
FileResult writeBytesAtomically(const QString& path, const QByteArray& bytes, Flush flush = Flush::EachFile);

// A regular file only, never via a link.
FileResult appendBytes(const QString& path, const QByteArray& bytes);

} // namespace platform::files
