#pragma once
// Writing bytes to an open file descriptor whole: a write the system cuts short or a signal
// interrupts goes on where it stopped.
#include <QByteArrayView>

namespace platform::files {

// False with errno telling why (file_fault.h); a write that takes no byte counts as EIO.
bool writeWhole(int descriptor, QByteArrayView bytes);

} // namespace platform::files
