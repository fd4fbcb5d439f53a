#include "platform/files/own_temporaries.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <climits>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

// Each folder is listed once, at its first write, and what was stale then is removed as its files
// are written; what grows stale later waits for the next run.
using StaleTemporaries = std::map<QByteArray, QStringList>;
std::mutex staleMutex;
std::map<QString, StaleTemporaries> staleByFolder;

constexpr QByteArrayView Marker = ".kvt2700-";
constexpr QByteArrayView Ending = ".tmp";
constexpr qsizetype SuffixLength = 6;
constexpr qsizetype MarkedTail = Marker.size() + SuffixLength + Ending.size();
// Bytes left for the name of the file after the leading dot and the marked tail.
constexpr qsizetype OwnerRoom = NAME_MAX - 1 - MarkedTail;

bool isAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The part of `fileName` a temporary carries: all of it when it fits, else its start, cut
// before a UTF-8 character rather than inside one.
QByteArrayView ownerPart(QByteArrayView fileName)
{
    if (fileName.size() <= OwnerRoom)
        return fileName;
    qsizetype end = OwnerRoom;
    constexpr qsizetype LongestCharacter = 4;
    while (end > OwnerRoom - LongestCharacter + 1 && (static_cast<unsigned char>(fileName[end]) & 0xC0) == 0x80)
        --end;
    return fileName.first(end);
}

// The owner part of a temporary's name; nullopt for any name that is not one.
std::optional<QByteArrayView> ownerPartOf(QByteArrayView name)
{
    if (name.size() < 2 + MarkedTail || name.front() != '.')
        return std::nullopt;
    const QByteArrayView tail = name.last(MarkedTail);
    if (!tail.startsWith(Marker) || !tail.endsWith(Ending))
        return std::nullopt;
    for (const char c : tail.sliced(Marker.size(), SuffixLength))
        if (!isAsciiLetterOrDigit(c))
            return std::nullopt;
    return name.sliced(1, name.size() - 1 - MarkedTail);
}

// Whether a temporary is no write's any more: a day gives any write time to end, and room for
// clocks that disagree.
bool isStale(const QFileInfo& temporary, const QDateTime& folderNow)
{
    return temporary.lastModified() < folderNow.addDays(-1);
}

// The stale temporaries of `folder`, by the owner part of their names.
StaleTemporaries staleTemporariesIn(const QString& folder, const QDateTime& folderNow)
{
    StaleTemporaries found;
    std::error_code code;
    for (fs::directory_iterator it(QFile::encodeName(folder).toStdString(), code), end; !code && it != end;
         it.increment(code)) {
        const std::string name = it->path().filename().native();
        const std::optional<QByteArrayView> owner = ownerPartOf(QByteArrayView(name));
        std::error_code ignored;
        if (!owner || !it->is_regular_file(ignored) || it->is_symlink(ignored))
            continue;
        const QString entry = QFile::decodeName(QByteArray::fromStdString(it->path().native()));
        if (isStale(QFileInfo(entry), folderNow))
            found[owner->toByteArray()].append(entry);
    }
    return found;
}

} // namespace

QByteArray temporaryName(QByteArrayView fileName, QByteArrayView suffix)
{
    QByteArray name(1, '.');
    name += ownerPart(fileName);
    name += Marker;
    name += suffix;
    name += Ending;
    return name;
}

bool isOwnTemporary(QByteArrayView name) { return ownerPartOf(name).has_value(); }

void removeStaleTemporaries(const QString& path, const QDateTime& folderNow)
{
    const QFileInfo target(path);
    const QByteArray part = ownerPart(QFile::encodeName(target.fileName())).toByteArray();
    const QString folder = target.absolutePath();
    QStringList stale;
    {
        const std::lock_guard lock(staleMutex);
        auto found = staleByFolder.find(folder);
        if (found == staleByFolder.end())
            found = staleByFolder.emplace(folder, staleTemporariesIn(folder, folderNow)).first;
        auto& owners = found->second;
        if (const auto own = owners.find(part); own != owners.end()) {
            stale = own->second;
            owners.erase(own);
        }
    }
    for (const QString& entry : stale) {
        const QFileInfo info(entry);
        if (info.isFile() && !info.isSymLink() && isStale(info, folderNow))
            QFile::remove(entry);
    }
}

} // namespace platform::files
