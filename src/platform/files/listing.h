#pragma once
// Folder listings with Windows patterns and order.
// Dot-files count as hidden and are never listed.
#include "platform/files/skipped_name.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform::files {

enum class EntryKind { Files, Folders, Both };

struct Listing {
    QStringList names;
    // Left out, in byte order: non-UTF-8 names (matched
    // as code page 932), non-files, dangling links.
    std::vector<SkippedName> skipped;
};

// Names, not paths; none if the folder is missing.
Listing listFolder(const QString& folder, const QString& pattern, EntryKind kind);
// For callers that do not tell what was left out.
QStringList listNames(const QString& folder, const QString& pattern, EntryKind kind);

// Case-insensitive; "*.*" also takes "README".
bool matchesPattern(QStringView name, QStringView pattern);
// Windows order: upper-cased UTF-16, then ordinal.
bool windowsNameLess(const QString& a, const QString& b);

} // namespace platform::files
