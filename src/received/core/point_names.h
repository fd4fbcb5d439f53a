#pragma once
// Measuring-point names typed in the received-data list.
// Others read received files by line position, so the names live
// beside them, one "<file name>,<name>" line each, until a move.
#include "platform/files/file_fault.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

namespace received {

inline constexpr char PointNamesFileName[] = "PointNames.csv";
// Far beyond a folder's names; larger is taken as damaged.
inline constexpr qint64 MaxPointNamesBytes = 4 * 1024 * 1024;

// File name as listed (case kept) -> name, never empty.
using PointNames = std::map<QString, QString>;

QString pointNamesPath(const QString& folder);

// Lines end at CR LF, CR or LF. Lines not code page 932, naming no
// measurement file or no name are passed over; the later one wins.
// A leading UTF-8 byte-order mark is passed over too.
PointNames parsePointNames(QByteArrayView bytes);
// A line break in a name becomes a blank.
QStringList pointNameLines(const PointNames& names);

struct PointNamesRead {
    PointNames names; // none when damaged
    // Not a regular file, unreadable, too large, no usable line, a
    // line not code page 932 or a UTF-8 byte-order mark. A missing or
    // empty file is no names.
    bool damaged = false;
    // Of a damaged file, lines that decode (in valid UTF-8 ASCII only:
    // the rest decode as code page 932 only by chance, into garbage).
    PointNames carried;
};
PointNamesRead readPointNamesFile(const QString& folder);
// None when the file is missing or damaged.
PointNames readPointNames(const QString& folder);

struct DamagedNames {
    QString setAside;          // the path it now has; empty when it could not be renamed
    int fault = 0;             // why not (platform/files/file_fault.h)
    bool namesCarried = false; // a fresh file holds the names it carried
};
// To "PointNames.damaged.csv" ("-2", "-3"... when taken), never over
// anything; a link itself moves. Carried names start a fresh file.
std::optional<DamagedNames> setDamagedPointNamesAside(const QString& folder);

// `files` may not exist yet: a rename is about to make one. Fails on
// a damaged file, which is never written over. `namesRead` runs
// between reading and writing the names file: a test acts there as
// another program could.
platform::files::FileResult storePointName(const QString& folder, const QStringList& files, const QString& name,
                                           const std::function<void()>& namesRead = {});

// Writes only when some entry's file is gone.
platform::files::FileResult dropVanishedPointNames(const QString& folder);

} // namespace received
