#include "platform/files/stale_temporaries.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

// Set as the program loads: anything older was left by an earlier run.
const QDateTime runStarted = QDateTime::currentDateTimeUtc();

constexpr qsizetype SuffixLength = 6;

bool isTemporarySuffix(QStringView suffix)
{
    if (suffix.size() != SuffixLength)
        return false;
    for (const QChar c : suffix)
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

// The name of the file whose temporary `name` is; empty when it is named as none.
QString temporaryOwner(const QString& name)
{
    const qsizetype dot = name.size() - SuffixLength - 1;
    if (dot < 1 || name[dot] != u'.' || !isTemporarySuffix(QStringView(name).mid(dot + 1)))
        return {};
    return name.left(dot);
}

} // namespace

void removeStaleTemporaries(const QString& path)
{
    const QFileInfo target(path);
    const QString owner = target.fileName();
    const std::string ownerBytes = QFile::encodeName(owner).toStdString();
    std::error_code code;
    for (fs::directory_iterator it(QFile::encodeName(target.path()).toStdString(), code), end; !code && it != end;
         it.increment(code)) {
        // Every write lists its folder: only names of the right length and start are looked at.
        const std::string native = it->path().filename().native();
        if (native.size() != ownerBytes.size() + SuffixLength + 1 || !native.starts_with(ownerBytes))
            continue;
        const QString name = QFile::decodeName(QByteArray::fromStdString(native));
        if (temporaryOwner(name) != owner)
            continue;
        const QFileInfo entry(target.path() + u'/' + name);
        if (entry.isFile() && !entry.isSymLink() && entry.lastModified() < runStarted)
            QFile::remove(entry.filePath());
    }
}

bool isTemporaryOfSibling(const QString& path)
{
    const QFileInfo entry(path);
    const QString owner = temporaryOwner(entry.fileName());
    return !owner.isEmpty() && QFileInfo(entry.path() + u'/' + owner).isFile();
}

} // namespace platform::files
