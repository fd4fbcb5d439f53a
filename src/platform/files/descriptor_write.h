#pragma once
// Writing bytes to an open file descriptor whole: a write the system cuts short or a signal
// interrupts goes on where it stopped.
#include "platform/files/file_fault.h"

#include <QByteArrayView>

namespace platform::files {

// A write that takes no byte counts as EIO.
FileResult writeWhole(int descriptor, QByteArrayView bytes);

} // namespace platform::files
