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

// Program folder if it has USER_DATA, else the default.
QString firstRunDataRoot(const platform::sys::SystemInfo& system);

// Error 76 if missing: a vanished root (drive unplugged)
// is never remade by a command writing into it.
void requireDataRoot(const QString& saveFolder);

} // namespace services
