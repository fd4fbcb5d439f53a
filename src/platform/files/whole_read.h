#pragma once
// Reading a file whole: its bytes, or why they could not be had.
#include "platform/files/file_fault.h"

#include <QByteArray>
#include <QString>
#include <limits>

namespace platform::files {

inline constexpr qint64 AnySize = std::numeric_limits<qint64>::max();

// The bytes of the file at `path` (a link is followed). None when it cannot be opened or read,
// when something other than a file stands there (a folder, a pipe, a device), or when it holds
// more than `mostBytes` (EOVERFLOW), even if it only grows past them while it is read.
Fallible<QByteArray> readWhole(const QString& path, qint64 mostBytes = AnySize);

} // namespace platform::files
