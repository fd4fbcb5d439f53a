#pragma once
// A second name for a file already whole on the disk, made without writing its bytes again: a
// hard link under one of the program's own temporary names (own_temporaries.h), renamed over the
// target, so the target changes in one step. A file system that refuses links (a FAT disk, some
// shares) gets a copy instead, written as every data file is (replacing_write.h). The two names
// share one file: either may later be replaced by a rename, as ReplacingWrite does, but never
// written in place, which would change both.
#include "platform/files/file_fault.h"

#include <QString>

namespace platform::files {

// `target` becomes the file at `source`, the regular file that stood there (if any) replaced;
// where links are refused, a copy of the source's bytes. A source that is a symbolic link is
// copied too: its file lies elsewhere, where others may write it in place. A target that is no
// regular file is refused (mayReplace, replacing_write.h). When neither could be made, the
// target is as it was.
FileResult replaceByLink(const QString& source, const QString& target);

// The copy the refused link falls back to: `target` replaced by the source's bytes.
FileResult replaceByCopy(const QString& source, const QString& target);

// The regular file at `path` (not followed, if a link) has other names too: another entry is
// a hard link of it.
bool hasOtherNames(const QString& path);

} // namespace platform::files
