#pragma once
// Where transferred records are kept under the data root: the received-data folder the page
// lists, and the backup folders, one per transfer.
#include <QString>

namespace instrument {

inline QString forwardDataFolder(const QString& saveFolder) { return saveFolder + QStringLiteral("/FORWARD_DATA/"); }

inline QString backupDataFolder(const QString& saveFolder) { return saveFolder + QStringLiteral("/BACKUP_DATA/"); }

} // namespace instrument
