#pragma once
// Customer files: code page 932, CR LF, written atomically.
#include "platform/files/file_stamp.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

namespace customers {

struct LinesRead {
    QStringList lines;
    bool clean = true; // every byte was code page 932
    platform::files::FileStamp stamp; // of the bytes read
};

// nullopt when the file is missing or unreadable.
std::optional<LinesRead> readCustomerLines(const QString& path);
// Of what `read` held, else of what stands at `path`.
platform::files::FileStamp stampOfRead(const std::optional<LinesRead>& read, const QString& path);

// *fits: false when code page 932 cannot hold a text.
QByteArray customerFileBytes(const QStringList& lines, bool* fits);

// Throws 75 for text outside code page 932, or the disk's fault.
platform::files::FileStamp writeCustomerLines(const QString& path, const QStringList& lines);
// The same, placed only while the file still is `expected` once
// the bytes are flushed (shared_write.h); nullopt when not.
std::optional<platform::files::FileStamp> writeCustomerLinesIfStill(const QString& path, const QStringList& lines,
                                                                    const platform::files::FileStamp& expected);

} // namespace customers
