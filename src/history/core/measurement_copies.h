#pragma once
// Two files of a history folder that hold one measurement, as a rename stopped midway leaves them
// (RenameSteps, meas_file_rewrite.h): their records are equal apart from date, time and
// measurement number, and one of them holds the record whose name is the other's. Measurements
// that merely look alike are never taken for copies: neither of them names the other. Domain
// code: no widget header.
#include "instrument/core/meas_record.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace history {

// The copies to leave out of a history's list, as indexes into `names` (file names, in list
// order), ascending. `records[i]` is the record read from names[i]; an empty one (a file that
// gave none) is no copy. Of each pair the file named by its own record stays, else the first by
// name: whichever stays, its data is the other's.
std::vector<int> measurementCopies(const QStringList& names, const std::vector<const instrument::MeasRecord*>& records);

// The same, each copy with the file that stays in its place, ascending by copy.
struct MeasurementCopy {
    int copy = 0;
    int kept = 0;
};
std::vector<MeasurementCopy> measurementPairs(const QStringList& names,
                                              const std::vector<const instrument::MeasRecord*>& records);

// A free name for a copy set aside in `folder`, which the measurement lists pass over:
// "<name>.set-aside.csv", then "<name>.set-aside-2.csv" and on.
QString setAsideName(const QString& folder, const QString& name);

// Renames the copies (indexes into `names`, files of `folder`) aside under setAsideName, never
// over anything, so that no later edit or move finds them again; one that cannot be renamed
// keeps its place, left out of the list all the same. Their names now.
QStringList setCopiesAside(const QString& folder, const QStringList& names, const std::vector<int>& copies);

} // namespace history
