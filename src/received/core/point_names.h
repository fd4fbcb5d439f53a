#pragma once
// The measuring-point names typed in the received-data list. A received file keeps the layout
// the instrument transfer writes, which other programs read by line position, so the names stand
// in a file of the program's own in the received-data folder, one line per measurement file:
// "<file name>,<name>". A reload and the move into a history take them from there; from the move
// on, the history file holds the name. Domain code: no widget header.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <map>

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

// The names kept in `folder`; none when the file is missing, unreadable or larger than
// MaxPointNamesBytes: names are then absent, nothing else.
PointNames readPointNames(const QString& folder);

// Keeps `name` for measurement file `file` of `folder` (an empty name drops its entry) and drops
// the entry of `formerFile`, the file's name before a rename. Entries whose measurement file is
// gone are dropped on the way. The file is replaced as a whole; false when it could not be
// written, errno then telling why (platform/files/file_fault.h).
[[nodiscard]] bool storePointName(const QString& folder, const QString& file, const QString& name,
                                  const QString& formerFile = {});

// Drops the entries whose measurement file is gone (moved into a history, deleted); writes only
// when there are such entries. False, errno telling why, when the file could not be written.
bool dropVanishedPointNames(const QString& folder);

} // namespace received
