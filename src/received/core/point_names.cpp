/*
 * Keeps the names of received measurements in one file per folder, as `file,name` lines in code
 * page 932. Storing and dropping both read the whole file, change the map in memory, remove
 * entries whose file is gone and write only if something differs. A file that cannot be understood
 * is flagged as damaged, which blocks writing until setDamagedPointNamesAside moves it away and
 * starts a fresh one with the entries that could be carried over.
 */
#include "received/core/point_names.h"

#include "instrument/core/meas_file_name.h"
#include "platform/files/cp932.h"
#include "platform/files/folder_commit.h"
#include "platform/files/listing.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

namespace received {

using platform::files::FileResult;

namespace {

// Names, and in principle file names, may hold commas.
qsizetype keyEnd(const QString& line)
{
    const QString pattern = QString::fromLatin1(instrument::MeasFilePattern);
    // Tries each comma in turn: for `a,b,c` first `a`, then `a,b`, against the file pattern. The
    // rest of the line, commas included, is the name; -1 means no key was found.
    for (qsizetype comma = line.indexOf(u','); comma >= 0; comma = line.indexOf(u',', comma + 1))
        if (platform::files::matchesPattern(QStringView(line).left(comma), pattern))
            return comma;
    return -1;
}

// `spared`: files a rename is about to make.
void dropVanished(const QString& folder, PointNames& names, const QStringList& spared = {})
{
    const QDir dir(folder);
    std::erase_if(names, [&](const auto& entry) {
        return !spared.contains(entry.first) && !QFileInfo(dir.filePath(entry.first)).isFile();
    });
}

// A damaged file is never written over.
FileResult writeIfChanged(const QString& folder, const PointNamesRead& stored, const PointNames& names)
{
    // Compared before the damage check, so a call that changes nothing succeeds even on a damaged
    // file.
    if (names == stored.names)
        return {};
    if (stored.damaged)
        return FileResult::refused();
    return platform::files::writeTextLines(pointNamesPath(folder), pointNameLines(names));
}

bool anyByteBesidesLineEnds(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return c != '\r' && c != '\n'; });
}

struct ParsedNames {
    PointNames names;
    bool undecodable = false; // some line is not code page 932
};

// Saved as UTF-8 by another program: code page 932 has no such mark.
constexpr QByteArrayView Utf8Mark = "\xEF\xBB\xBF";

// `asciiOnly`: skip lines with any non-ASCII byte.
ParsedNames parse(QByteArrayView bytes, bool asciiOnly)
{
    ParsedNames parsed;
    // The file's mark, not part of its first line's name.
    parsed.undecodable = bytes.startsWith(Utf8Mark);
    qsizetype from = parsed.undecodable ? Utf8Mark.size() : 0;
    while (from < bytes.size()) {
        qsizetype end = from;
        // Either byte ends a line, so CR LF yields an extra empty line, which has no key and is
        // skipped.
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        // No cp932 trail byte is CR or LF: no character is split.
        const QByteArrayView lineBytes = bytes.sliced(from, end - from);
        from = end + 1;
        if (asciiOnly && !platform::files::isAscii(lineBytes))
            continue;
        bool valid = true;
        const QString line = platform::files::decodeCp932(lineBytes, &valid);
        // One bad line marks the whole file, but parsing goes on so that the readable lines can
        // still be carried over.
        parsed.undecodable = parsed.undecodable || !valid;
        const qsizetype key = valid ? keyEnd(line) : -1;
        // A line with nothing after its key adds no entry, and of two lines for one file the later
        // wins.
        if (key >= 0 && key + 1 < line.size())
            parsed.names.insert_or_assign(line.left(key), line.mid(key + 1));
    }
    return parsed;
}

} // namespace

QString pointNamesPath(const QString& folder) { return QDir(folder).filePath(QString::fromLatin1(PointNamesFileName)); }

PointNames parsePointNames(QByteArrayView bytes) { return parse(bytes, false).names; }

QStringList pointNameLines(const PointNames& names)
{
    QStringList lines;
    for (const auto& [file, name] : names) {
        QString kept = name;
        // A line end inside a name would split the entry on the next read: `A\nB` is written as `A
        // B`.
        kept.replace(u'\r', u' ').replace(u'\n', u' ');
        lines << file + u',' + kept;
    }
    return lines;
}

PointNamesRead readPointNamesFile(const QString& folder)
{
    const QByteArray path = QFile::encodeName(pointNamesPath(folder));
    struct stat status;
    // lstat does not follow links, so a link counts as damaged below, like a folder would. A path
    // it cannot find gives no names and no damage, letting the first store create the file.
    if (::lstat(path.constData(), &status) != 0)
        return {};
    if (!S_ISREG(status.st_mode))
        return {{}, true, {}};
    const std::optional<QByteArray> bytes = platform::files::readWhole(pointNamesPath(folder), MaxPointNamesBytes);
    if (!bytes)
        return {{}, true, {}};
    ParsedNames parsed = parse(*bytes, false);
    // If the bytes are also valid UTF-8, non-ASCII lines might decode as code page 932 into wrong
    // characters, so only the pure ASCII lines are carried. Otherwise the lines that decoded are.
    if (parsed.undecodable)
        return {{}, true, bytes->isValidUtf8() ? parse(*bytes, true).names : std::move(parsed.names)};
    // Content without a single entry is treated as damage rather than as an empty list, so that a
    // store does not replace it.
    if (parsed.names.empty() && anyByteBesidesLineEnds(*bytes))
        return {{}, true, {}};
    return {std::move(parsed.names), false, {}};
}

PointNames readPointNames(const QString& folder) { return readPointNamesFile(folder).names; }

std::optional<DamagedNames> setDamagedPointNamesAside(const QString& folder)
{
    // Read before the rename, as the carried entries then exist only in memory. No value means
    // there was no damage; a non-zero fault means the file stayed where it was.
    const PointNamesRead read = readPointNamesFile(folder);
    if (!read.damaged)
        return std::nullopt;
    const QString aside =
        QDir(folder).filePath(platform::files::freeName(folder, QStringLiteral("PointNames.damaged"), QStringLiteral(".csv")));
    // A rename moves a link itself, not what it points to.
    if (const int fault = platform::files::renameFolderNoReplace(pointNamesPath(folder), aside))
        return DamagedNames{{}, fault, false};
    // If the fresh file fails, names start anew; the user is told.
    const bool carried = !read.carried.empty() &&
                         platform::files::writeTextLines(pointNamesPath(folder), pointNameLines(read.carried)).ok();
    return DamagedNames{aside, 0, carried};
}

FileResult storePointName(const QString& folder, const QStringList& files, const QString& name,
                          const std::function<void()>& namesRead)
{
    const PointNamesRead stored = readPointNamesFile(folder);
    // Called between the read and any write, even when the file turned out to be damaged.
    if (namesRead)
        namesRead();
    PointNames names = stored.names;
    for (const QString& file : files) {
        if (name.isEmpty())
            names.erase(file);
        else
            names.insert_or_assign(file, name);
    }
    // The given files are spared because a rename stores the new name before its file exists.
    dropVanished(folder, names, files);
    return writeIfChanged(folder, stored, names);
}

FileResult dropVanishedPointNames(const QString& folder)
{
    const PointNamesRead stored = readPointNamesFile(folder);
    PointNames names = stored.names;
    // Spares nothing, so after a rename the old file name's entry goes here.
    dropVanished(folder, names);
    return writeIfChanged(folder, stored, names);
}

} // namespace received
