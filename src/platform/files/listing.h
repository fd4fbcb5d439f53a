#pragma once
// Listing a folder with a Windows-style pattern ("*", "?"), case-insensitive, in the fixed order
// a Windows disk returns names (case-insensitive ordinal). Dot-files count as hidden and are
// never listed.
#include <QString>
#include <QStringList>

namespace platform::files {

enum class EntryKind { Files, Folders, Both };

// Names (not paths) in `folder` matching `pattern`; empty when the folder is missing.
QStringList listNames(const QString& folder, const QString& pattern, EntryKind kind);

// "*" any run, "?" one character; "*.*" takes every name, with or without an extension.
bool matchesPattern(QStringView name, QStringView pattern);
// Case-insensitive ordinal order: by upper-cased UTF-16 code units, then ordinal.
bool windowsNameLess(const QString& a, const QString& b);

} // namespace platform::files
