/*
 * Turns errno values into classic error numbers and sorts failures by what stood at the path.
 */
#include "platform/files/file_fault.h"

#include "platform/errors.h"

#include <cerrno>

namespace platform::files {

int faultNumber(int errnoValue)
{
    switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return error::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return error::PermissionDenied;
    case ENOENT:
    case ENOTDIR: return error::PathNotFound;
    default: return error::PathFileAccess;
    }
}

FileResult FileResult::lastFailure() { return failure(errno); }

// EINVAL maps to 75 and also makes notRegularFile() true.
FileResult FileResult::refused() { return failure(EINVAL); }

bool FileResult::missing() const { return failed_ && cause_ == ENOENT; }

// ELOOP comes from opening a link with O_NOFOLLOW, EISDIR from a folder.
bool FileResult::notRegularFile() const { return failed_ && (cause_ == ELOOP || cause_ == EISDIR || cause_ == EINVAL); }

} // namespace platform::files
