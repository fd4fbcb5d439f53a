#include "platform/files/own_temporaries.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

// Set as the program loads: anything older was left by an earlier run.
const QDateTime runStarted = QDateTime::currentDateTimeUtc();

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

void removeStaleTemporaries(const QString& path)
{
    const QFileInfo target(path);
    const QByteArray owner = QFile::encodeName(target.fileName());
    const QByteArrayView part = ownerPart(owner);
    std::error_code code;
    for (fs::directory_iterator it(QFile::encodeName(target.path()).toStdString(), code), end; !code && it != end;
         it.increment(code)) {
        const std::string name = it->path().filename().native();
        if (ownerPartOf(QByteArrayView(name)) != part)
            continue;
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || it->is_symlink(ignored))
            continue;
        const QString entry = QFile::decodeName(QByteArray::fromStdString(it->path().native()));
        if (QFileInfo(entry).lastModified() < runStarted)
            QFile::remove(entry);
    }
}

} // namespace platform::files
