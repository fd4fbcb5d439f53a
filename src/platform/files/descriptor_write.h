#pragma once
// Whole writes to a descriptor.
#include "platform/files/file_fault.h"

#include <QByteArrayView>

namespace platform::files {

// A write that takes no byte counts as EIO.
FileResult writeWhole(int descriptor, QByteArrayView bytes);

} // namespace platform::files
