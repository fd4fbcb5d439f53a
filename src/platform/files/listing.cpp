/*
 * Reads a folder once and sorts its entries into names the program can use and names it must
 * report as skipped. listFolder() filters by type through typeOf() and by pattern through
 * matchesPattern(), then sorts both lists. Its order has to stay the same as windowsNameLess(),
 * which offers that order for single comparisons.
 */
#include "platform/files/listing.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <utility>
#include <sys/stat.h>

namespace platform::files {

namespace {

QChar folded(QChar c) { return c.toUpper(); }

// Walks both texts without recursion. For "a.b.csv" and "*.csv", the star first takes nothing;
// ".b" fails at "b", so the star grows until it holds "a.b" and ".csv" matches to the end.
bool matchFrom(QStringView name, QStringView pattern)
{
    // Backtracks to the last "*".
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            // Retries just after the star, with the star holding one more character of the name.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "abc" fits "abc*".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// Links followed, as Qt does; only they and disks
// without d_type cost a stat.
std::optional<mode_t> typeOf(DIR* dir, const dirent& entry)
{
    if (entry.d_type == DT_REG)
        return S_IFREG;
    if (entry.d_type == DT_DIR)
        return S_IFDIR;
    // Looked up relative to the open folder, so no path is built. A dangling link fails here and
    // gives nullopt.
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry.d_name, &info, 0) != 0)
        return std::nullopt;
    return info.st_mode & S_IFMT;
}

} // namespace

bool matchesPattern(QStringView name, QStringView pattern)
{
    // As on a Windows disk.
    return pattern == u"*.*" || matchFrom(name, pattern);
}

// The second comparison settles names differing only in case: "A.txt" comes before "a.txt". Only
// identical names are equal, so the order doesn't depend on how the disk lists them.
bool windowsNameLess(const QString& a, const QString& b)
{
    const int folded = QString::compare(a.toUpper(), b.toUpper(), Qt::CaseSensitive);
    if (folded != 0)
        return folded < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

Listing listFolder(const QString& folder, const QString& pattern, EntryKind kind)
{
    Listing listing;
    if (folder.isEmpty()) // the working folder is never meant
        return listing;
    // Qt's listing drops non-UTF-8 names silently.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (!dir)
        return listing;
    // Upper-cased once, not at every comparison.
    std::vector<std::pair<QString, QString>> keyed;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray bytes(entry->d_name);
        // Also drops "." and "..", which readdir() delivers like other entries.
        if (bytes.startsWith('.'))
            continue;
        const std::optional<mode_t> type = typeOf(dir.get(), *entry);
        const bool isFolder = type && S_ISDIR(*type);
        // An entry of unknown type counts as no folder, so a listing of folders leaves it out
        // without reporting it.
        if (isFolder ? kind == EntryKind::Files : kind == EntryKind::Folders)
            continue;
        // Told, not listed: a pipe would block a read.
        std::optional<SkipReason> fault;
        if (!type)
            fault = SkipReason::CannotBeRead;
        else if (!isFolder && !S_ISREG(*type))
            fault = SkipReason::NotRegularFile;
        const QString name = QFile::decodeName(bytes);
        // Bytes that aren't UTF-8 don't survive decoding and encoding, and the decoded name would
        // no longer open the file.
        const bool utf8 = QFile::encodeName(name) == bytes;
        if (utf8 && !fault) {
            // The upper-cased name is the sort key and the name itself breaks ties, as pairs
            // compare in that order.
            if (matchesPattern(name, pattern))
                keyed.emplace_back(name.toUpper(), name);
        } else if (SkippedName skipped{folder, bytes, utf8 ? *fault : SkipReason::NotUtf8};
                   matchesPattern(skipped.name(), pattern)) {
            listing.skipped.push_back(std::move(skipped));
        }
    }
    std::sort(keyed.begin(), keyed.end()); // as windowsNameLess
    listing.names.reserve(qsizetype(keyed.size()));
    for (auto& [key, name] : keyed)
        listing.names << std::move(name);
    std::sort(listing.skipped.begin(), listing.skipped.end(),
              [](const SkippedName& a, const SkippedName& b) { return a.bytes < b.bytes; });
    return listing;
}

QStringList listNames(const QString& folder, const QString& pattern, EntryKind kind)
{
    return listFolder(folder, pattern, kind).names;
}

} // namespace platform::files
