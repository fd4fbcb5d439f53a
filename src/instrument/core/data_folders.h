#pragma once
// Received data; backups, one folder per transfer.
#include <QString>

namespace instrument {

inline QString forwardDataFolder(const QString& saveFolder) { return saveFolder + QStringLiteral("/FORWARD_DATA/"); }

inline QString backupDataFolder(const QString& saveFolder) { return saveFolder + QStringLiteral("/BACKUP_DATA/"); }

} // namespace instrument
