#include "received/core/point_names.h"

#include "instrument/core/meas_file_name.h"
#include "platform/files/cp932.h"
#include "platform/files/listing.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"

#include <QDir>
#include <QFileInfo>

namespace received {

namespace {

// The listed measurement file name before one of the line's commas: the name may hold commas,
// and so, in principle, may a file name.
qsizetype keyEnd(const QString& line)
{
    const QString pattern = QString::fromLatin1(instrument::MeasFilePattern);
    for (qsizetype comma = line.indexOf(u','); comma >= 0; comma = line.indexOf(u',', comma + 1))
        if (platform::files::matchesPattern(QStringView(line).left(comma), pattern))
            return comma;
    return -1;
}

void dropVanished(const QString& folder, PointNames& names)
{
    const QDir dir(folder);
    std::erase_if(names, [&](const auto& entry) { return !QFileInfo(dir.filePath(entry.first)).isFile(); });
}

// Writes `names` unless they are what the folder holds already.
bool writeIfChanged(const QString& folder, const PointNames& stored, const PointNames& names)
{
    return names == stored || platform::files::writeTextLines(pointNamesPath(folder), pointNameLines(names));
}

} // namespace

QString pointNamesPath(const QString& folder) { return QDir(folder).filePath(QString::fromLatin1(PointNamesFileName)); }

PointNames parsePointNames(QByteArrayView bytes)
{
    PointNames names;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = from;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        // A code page 932 trail byte is never CR or LF: the line ends split no character.
        bool valid = true;
        const QString line = platform::files::decodeCp932(bytes.sliced(from, end - from), &valid);
        from = end + 1;
        const qsizetype key = valid ? keyEnd(line) : -1;
        if (key >= 0 && key + 1 < line.size())
            names.insert_or_assign(line.left(key), line.mid(key + 1));
    }
    return names;
}

QStringList pointNameLines(const PointNames& names)
{
    QStringList lines;
    for (const auto& [file, name] : names) {
        QString kept = name;
        kept.replace(u'\r', u' ').replace(u'\n', u' ');
        lines << file + u',' + kept;
    }
    return lines;
}

PointNames readPointNames(const QString& folder)
{
    const std::optional<QByteArray> bytes =
        platform::files::readWhole(pointNamesPath(folder), MaxPointNamesBytes);
    if (!bytes)
        return {};
    return parsePointNames(*bytes);
}

bool storePointName(const QString& folder, const QString& file, const QString& name, const QString& formerFile)
{
    const PointNames stored = readPointNames(folder);
    PointNames names = stored;
    if (!formerFile.isEmpty())
        names.erase(formerFile);
    if (name.isEmpty())
        names.erase(file);
    else
        names.insert_or_assign(file, name);
    dropVanished(folder, names);
    return writeIfChanged(folder, stored, names);
}

bool dropVanishedPointNames(const QString& folder)
{
    const PointNames stored = readPointNames(folder);
    PointNames names = stored;
    dropVanished(folder, names);
    return writeIfChanged(folder, stored, names);
}

} // namespace received
