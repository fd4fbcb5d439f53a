#pragma once
// The data root and its folder tree.
#include "platform/sys/system_info.h"

#include <QString>

namespace services {

inline const QString UserDataFolder = QStringLiteral("USER_DATA");
inline const QString ModuleDataFolder = QStringLiteral("MODULE_DATA");
inline const QString PowConDataFolder = QStringLiteral("POWER_CONDITIONER_DATA");
inline const QString ForwardDataFolder = QStringLiteral("FORWARD_DATA");
inline const QString BackupDataFolder = QStringLiteral("BACKUP_DATA");

// The program folder when it holds USER_DATA, else the fixed default.
QString firstRunDataRoot(const platform::sys::SystemInfo& system);

// Error 76 when missing: a vanished data root (drive unplugged, folder
// removed) is never made again by a command that writes into it.
void requireDataRoot(const QString& saveFolder);

} // namespace services
