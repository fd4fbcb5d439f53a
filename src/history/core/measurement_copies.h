#pragma once
// Two history files holding one measurement, as a stopped
// rename leaves them (RenameSteps, meas_file_rewrite.h):
// records equal but for date, time and number, one naming the
// other. Look-alikes never count: neither names the other.
#include "instrument/core/meas_record.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace history {

// Copies to leave out of the list, as ascending indexes into
// `names` (list order); `records[i]` is read from names[i], an
// empty one is no copy. Of a pair, the file its own record
// names stays, else the first by name: either holds the data.
std::vector<int> measurementCopies(const QStringList& names, const std::vector<const instrument::MeasRecord*>& records);

// Each copy with the file kept in its place, by copy.
struct MeasurementCopy {
    int copy = 0;
    int kept = 0;
};
std::vector<MeasurementCopy> measurementPairs(const QStringList& names,
                                              const std::vector<const instrument::MeasRecord*>& records);

// A free name the lists pass over: "<name>.set-aside.csv",
// then "<name>.set-aside-2.csv" and on.
QString setAsideName(const QString& folder, const QString& name);

// Renames copies aside, never over anything, so no later
// edit or move finds them; a failed one stays, unlisted.
// Returns their names now.
QStringList setCopiesAside(const QString& folder, const QStringList& names, const std::vector<int>& copies);

} // namespace history
