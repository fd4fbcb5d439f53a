#include "platform/files/own_temporaries.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

// The folders swept in this run.
std::mutex sweptMutex;
std::set<QString> sweptFolders;

constexpr QByteArrayView Marker = ".kvt2700-";
constexpr QByteArrayView Ending = ".tmp";
constexpr qsizetype SuffixLength = 6;
constexpr qsizetype MarkedTail = Marker.size() + SuffixLength + Ending.size();
// Room left for the file's own name.
constexpr qsizetype OwnerRoom = NAME_MAX - 1 - MarkedTail;

bool isAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Cut between UTF-8 characters when too long.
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

// nullopt for a name that is no temporary's.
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

// A day lets any write end and clocks disagree.
// Links are not followed.
bool isStaleTemporary(const QByteArray& path, qint64 staleBefore)
{
    struct stat entry {};
    return ::lstat(path.constData(), &entry) == 0 && S_ISREG(entry.st_mode) && entry.st_mtim.tv_sec < staleBefore;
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

void sweepStaleTemporaries(const QString& folder, qint64 folderNow)
{
    {
        const std::lock_guard lock(sweptMutex);
        if (!sweptFolders.insert(QFileInfo(folder).absoluteFilePath()).second)
            return;
    }
    // Only here: a local day reads the time zone.
    const qint64 staleBefore = QDateTime::fromSecsSinceEpoch(folderNow).addDays(-1).toSecsSinceEpoch();
    std::error_code code;
    for (fs::directory_iterator it(QFile::encodeName(folder).toStdString(), code), end; !code && it != end;
         it.increment(code)) {
        const QByteArray entry = QByteArray::fromStdString(it->path().native());
        // A link swapped in loses only itself.
        if (isOwnTemporary(QByteArrayView(it->path().filename().native())) && isStaleTemporary(entry, staleBefore))
            (void)::unlink(entry.constData());
    }
}

} // namespace platform::files
