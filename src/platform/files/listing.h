#pragma once
// Listing a folder with a Windows-style pattern ("*", "?"), case-insensitive, in the fixed order
// a Windows disk returns names (case-insensitive ordinal). Dot-files count as hidden and are
// never listed.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform::files {

enum class EntryKind { Files, Folders, Both };

// A name on disk that is not UTF-8, as a folder copied from a Windows PC keeps its code page 932
// names: no name the program can spell opens it, so a listing leaves it out and tells it here.
struct SkippedName {
    QString folder;   // the folder it lies in
    QByteArray bytes; // the name as stored
    QString asCp932() const;
    // The folder and the name read as code page 932, for a message.
    QString readable() const;
};

struct Listing {
    QStringList names;
    // Names left out that the pattern takes when they are read as code page 932, in byte order.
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
