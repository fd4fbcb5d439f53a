#include "platform/files/listing.h"

#include <QDir>
#include <algorithm>

namespace platform::files {

namespace {

QChar folded(QChar c) { return c.toUpper(); }

bool matchFrom(QStringView name, QStringView pattern)
{
    // Iterative wildcard match with back-tracking to the last "*".
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool matchesPattern(QStringView name, QStringView pattern)
{
    // As on a Windows disk, "*.*" also takes names without an extension.
    return pattern == u"*.*" || matchFrom(name, pattern);
}

bool windowsNameLess(const QString& a, const QString& b)
{
    const int folded = QString::compare(a.toUpper(), b.toUpper(), Qt::CaseSensitive);
    if (folded != 0)
        return folded < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QStringList listNames(const QString& folder, const QString& pattern, EntryKind kind)
{
    if (folder.isEmpty()) // QDir would list the working folder
        return {};
    QDir::Filters filters = QDir::NoDotAndDotDot;
    if (kind != EntryKind::Folders)
        filters |= QDir::Files;
    if (kind != EntryKind::Files)
        filters |= QDir::Dirs;
    QStringList names;
    for (const QString& name : QDir(folder).entryList(filters, QDir::Unsorted))
        if (!name.startsWith('.') && matchesPattern(name, pattern))
            names << name;
    std::sort(names.begin(), names.end(), windowsNameLess);
    return names;
}

} // namespace platform::files
