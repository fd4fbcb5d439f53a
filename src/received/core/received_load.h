#pragma once
// Loading the received-data set from the received-data folder. Domain code: no widget header.
#include "history/core/move_fault.h"
#include "platform/files/listing.h"
#include "received/core/received_set.h"

#include <QString>
#include <QStringList>

namespace received {

// Empties the set and reads every measurement file of `folder` whose name follows the
// measurement-file pattern and holds no machine-dependent character, in exact name order, each
// taking the name received/core/point_names.h keeps for it. A missing folder is an empty set:
// nothing is made. A file that cannot be read becomes an empty record in its place, its name
// returned for the caller to report once; the load goes on. The second file of a measurement, as
// a rename stopped midway leaves it, is left out and renamed aside as the history load does
// (history/core/measurement_copies.h), its name now going to `setAside`. Nothing is selected
// afterwards. Files whose names are not UTF-8 are left out and go to `skipped`. Moves out of the
// folder that a kill stopped are finished first (history/core/move_finish.h); what they still
// leave undone goes to `unfinishedMoves`.
QStringList loadReceived(ReceivedSet& set, const QString& folder,
                         std::vector<platform::files::SkippedName>* skipped = nullptr, QStringList* setAside = nullptr,
                         history::UnfinishedMove* unfinishedMoves = nullptr);

} // namespace received
