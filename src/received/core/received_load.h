#pragma once
// Loading the received-data set from its folder.
#include "history/core/move_fault.h"
#include "platform/files/listing.h"
#include "received/core/received_set.h"

#include <QString>
#include <QStringList>

namespace received {

// A missing folder is an empty set; nothing is made. Returns the
// unreadable files (empty records in the set) to report once.
// `setAside`: a stopped rename's second files.
// `skipped`: names not UTF-8.
QStringList loadReceived(ReceivedSet& set, const QString& folder,
                         std::vector<platform::files::SkippedName>* skipped = nullptr, QStringList* setAside = nullptr,
                         history::UnfinishedMove* unfinishedMoves = nullptr);

} // namespace received
