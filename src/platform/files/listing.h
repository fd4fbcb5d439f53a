#pragma once
// Listing a folder with a Windows-style pattern ("*", "?"), case-insensitive, in the fixed order
// a Windows disk returns names (case-insensitive ordinal). Dot-files count as hidden and are
// never listed.
#include "platform/files/skipped_name.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform::files {

enum class EntryKind { Files, Folders, Both };

struct Listing {
    QStringList names;
    // Names the pattern takes that are left out, in byte order: names that are not UTF-8 (the
    // pattern taking them read as code page 932) and, when files are listed, entries that are
    // no regular file or lead nowhere.
    std::vector<SkippedName> skipped;
};

// Names (not paths) in `folder` matching `pattern`; empty when the folder is missing.
Listing listFolder(const QString& folder, const QString& pattern, EntryKind kind);
// The names alone, for listings that do not tell what they left out.
QStringList listNames(const QString& folder, const QString& pattern, EntryKind kind);

// "*" any run, "?" one character; "*.*" takes every name, with or without an extension.
bool matchesPattern(QStringView name, QStringView pattern);
// Case-insensitive ordinal order: by upper-cased UTF-16 code units, then ordinal.
bool windowsNameLess(const QString& a, const QString& b);

} // namespace platform::files
