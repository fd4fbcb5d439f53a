#pragma once
// A file another program may write at the same moment (a shared
// data folder): replaced only as read, taken back only while
// still this program's own.
#include "platform/files/file_fault.h"
#include "platform/files/file_stamp.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace platform::files {

// A file this program placed: the entry and what it held.
struct PlacedFile {
    dev_t device = 0;
    ino_t inode = 0;
    FileStamp stamp;
};

// Written whole, then placed only if the file still is `expected`
// (FileStamp() for none) once the bytes are flushed, the slow
// part; else changedMeanwhile(). `flushed` runs just before that
// last look, so a test can write there as another program could.
Fallible<PlacedFile> writeIfStill(const QString& path, const QByteArray& bytes, const FileStamp& expected,
                                  const std::function<void()>& flushed = {});

// The same entry, holding the same bytes.
bool stillPlaced(const QString& path, const PlacedFile& placed);

// Puts `before` back, or removes the file when there was none,
// only while `path` is stillPlaced. False when left as it is:
// another program wrote it since, or the disk refused.
bool takeBackIfStill(const QString& path, const PlacedFile& placed, const std::optional<QByteArray>& before);

} // namespace platform::files
