#pragma once
// Loading the received-data set from the received-data folder. Domain code: no widget header.
#include "received/received_set.h"

#include <QString>
#include <QStringList>

namespace received {

// Empties the set and reads every measurement file of `folder` (made when missing) whose name
// follows the measurement-file pattern and holds no machine-dependent character, in exact name
// order. A file that cannot be read becomes an empty record in its place, its name returned for
// the caller to report once; the load goes on. Nothing is selected afterwards.
QStringList loadReceived(ReceivedSet& set, const QString& folder);

} // namespace received
