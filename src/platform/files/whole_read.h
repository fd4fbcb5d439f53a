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

} // namespace platform::files
