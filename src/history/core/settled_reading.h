#pragma once
// A history's files as a load takes them. A cut rename leaves
// one measurement under two names; the second must not count
// against MaxHistoryFiles or push a real file past it, so
// copies are found among all files first. A few past the
// limit are all read; of many, only possible pair members.
#include "history/core/measurement_copies.h"
#include "history/core/meas_set.h"
#include "instrument/core/measurement_file.h"
#include "platform/files/listing.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace history {

struct SettledReading;
// Lends `room`'s records to the first files read.
SettledReading readSettled(const QString& historyFolder, std::vector<Measurement>& room);

struct SettledReading {
    QStringList paths; // every measurement file of the folder, ascending by exact name order
    QStringList names; // their file names
    std::vector<MeasurementCopy> copies; // indexes into paths, ascending by copy
    std::vector<int> taken;              // the first MaxHistoryFiles files that are no copy
    int leftOut = 0;                     // the files past those that are no copy
    std::vector<platform::files::SkippedName> skipped;

    // File i as read; only taken files and copies surely are.
    instrument::MeasFileContent& content(int i) { return contents_[std::size_t(slotOf_[std::size_t(i)])]; }

    friend SettledReading readSettled(const QString& historyFolder, std::vector<Measurement>& room);

private:
    std::vector<int> slotOf_; // per path: its place in contents_, -1 while unread
    std::vector<instrument::MeasFileContent> contents_;
};

} // namespace history
