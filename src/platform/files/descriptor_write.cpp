/*
 * Writes a whole buffer to a descriptor, carrying on after short writes until the last byte is
 * taken.
 */
#include "platform/files/descriptor_write.h"

#include <cerrno>
#include <unistd.h>

namespace platform::files {

FileResult writeWhole(int descriptor, QByteArrayView bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, size_t(bytes.size() - done));
        // Interrupted before taking a byte, so the same range is tried again.
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote == 0)
            return FileResult::failure(EIO);
        if (wrote < 0)
            return FileResult::lastFailure();
        done += wrote;
    }
    return {};
}

} // namespace platform::files
