#pragma once
// The measurement files of a history folder as a load takes them: a rename cut short leaves one
// measurement under two names (measurement_copies.h), and the second name must not count
// against the MaxHistoryFiles a load takes, nor push a real file past them. So the copies are
// found among every file of the folder before the first MaxHistoryFiles are counted. A few files
// past those are all read; of many, only those that may be one of a pair. Domain code: no widget
// header.
#include "history/core/measurement_copies.h"
#include "history/core/meas_set.h"
#include "instrument/core/measurement_file.h"
#include "platform/files/listing.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace history {

struct SettledReading;
// Reads the measurement files of `historyFolder`, with the records of `room` lent to the first
// files read.
SettledReading readSettled(const QString& historyFolder, std::vector<Measurement>& room);

struct SettledReading {
    QStringList paths; // every measurement file of the folder, ascending by exact name order
    QStringList names; // their file names
    std::vector<MeasurementCopy> copies; // indexes into paths, ascending by copy
    std::vector<int> taken;              // the first MaxHistoryFiles files that are no copy
    int leftOut = 0;                     // the files past those that are no copy
    std::vector<platform::files::SkippedName> skipped;

    // The file at index i as read; only the taken files and the copies are sure to be read.
    instrument::MeasFileContent& content(int i) { return contents_[std::size_t(slotOf_[std::size_t(i)])]; }

    friend SettledReading readSettled(const QString& historyFolder, std::vector<Measurement>& room);

private:
    std::vector<int> slotOf_; // per path: its place in contents_, -1 while unread
    std::vector<instrument::MeasFileContent> contents_;
};

} // namespace history
