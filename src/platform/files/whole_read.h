#pragma once
// Reading a file whole, or why it could not be.
#include "platform/files/file_fault.h"

#include <QByteArray>
#include <QString>
#include <limits>

namespace platform::files {

inline constexpr qint64 AnySize = std::numeric_limits<qint64>::max();

// Links followed. Fails for a folder, pipe or device,
// and past `mostBytes` (EOVERFLOW), even if it grows.
Fallible<QByteArray> readWhole(const QString& path, qint64 mostBytes = AnySize);

// Open for reading, links followed, never waiting on a pipe; the
// caller closes it. Fails as readWhole does for what is no file;
// `size` gets the size it had.
Fallible<int> openRegularFile(const QString& path, qint64* size = nullptr);

} // namespace platform::files
