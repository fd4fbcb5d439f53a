#pragma once
// The measuring-point names typed in the received-data list. A received file keeps the layout
// the instrument transfer writes, which other programs read by line position, so the names stand
// in a file of the program's own in the received-data folder, one line per measurement file:
// "<file name>,<name>". A reload and the move into a history take them from there; from the move
// on, the history file holds the name. Domain code: no widget header.
#include "platform/files/file_fault.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace received {

inline constexpr char PointNamesFileName[] = "PointNames.csv";
// Far beyond a folder's worth of names; a larger file is taken as damaged.
inline constexpr qint64 MaxPointNamesBytes = 4 * 1024 * 1024;

// Measurement file name (as listed, letter case and all) -> its name, never empty.
using PointNames = std::map<QString, QString>;

QString pointNamesPath(const QString& folder);

// The entries of the file's bytes. A line (ended by CR LF, CR or LF) is a name that the
// measurement-file pattern takes, ",", and the measuring-point name, the rest of the line. A line
// that is not code page 932, names no measurement file or holds an empty name is passed over; of
// two lines for one file the later counts.
PointNames parsePointNames(QByteArrayView bytes);
// The lines that give `names` back; a line break in a name becomes a blank.
QStringList pointNameLines(const PointNames& names);

struct PointNamesRead {
    PointNames names; // none when damaged
    // Something stands there that the program cannot take as its own: not a regular file (a
    // folder, a pipe, a link), unreadable, larger than MaxPointNamesBytes, lines of which none is
    // usable, or a line that is not code page 932 (saved by another program, or a damaged line).
    // A missing or empty file is no names, not damage.
    bool damaged = false;
    // Of a damaged file, the names a fresh one takes over: those of the lines that decode. In a
    // file that reads as UTF-8 only its plain ASCII lines count, as its other lines decode as
    // code page 932 by chance only, into garbled names.
    PointNames carried;
};
PointNamesRead readPointNamesFile(const QString& folder);
// The names kept in `folder`; none when the file is missing or damaged.
PointNames readPointNames(const QString& folder);

struct DamagedNames {
    QString setAside;          // the path it now has; empty when it could not be renamed
    int fault = 0;             // why not (platform/files/file_fault.h)
    bool namesCarried = false; // a fresh file holds the names it carried
};
// Renames a damaged file aside, under "PointNames.damaged.csv" or, when taken, "-2", "-3"...:
// never over anything, and a link is moved, never what it points to. Its carried names then
// make a fresh file, so they stay in use. nullopt when the file is sound or missing.
std::optional<DamagedNames> setDamagedPointNamesAside(const QString& folder);

// Keeps `name` for the measurement files `files` of `folder`, which need not stand there yet (a
// rename is about to make one); an empty name drops their entries. Entries of other files that
// are gone are dropped on the way. The file is replaced as a whole; it fails when it could not
// be written, or is damaged and so never written over.
platform::files::FileResult storePointName(const QString& folder, const QStringList& files, const QString& name);

// Drops the entries whose measurement file is gone (renamed, moved into a history, deleted);
// writes only when there are such entries.
platform::files::FileResult dropVanishedPointNames(const QString& folder);

} // namespace received
