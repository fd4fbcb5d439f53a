#include "platform/sys/system_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace platform::sys {

SystemInfo SystemInfo::detect()
{
    SystemInfo info;
    info.programFolder = QCoreApplication::applicationDirPath();
    info.homeFolder = QDir::homePath();
    info.cacheFolder = QDir::homePath() + "/.cache/Orvanta/KVT-2700";
    info.configFile = QDir::homePath() + "/.config/Orvanta/KVT-2700.conf";
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    info.runtimeFolder = runtime.isEmpty() ? QDir::tempPath() : runtime;
    const QLocale::Territory territory = QLocale::system().territory();
    info.country = territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(territory);
    info.userName = qEnvironmentVariable("USER");
    return info;
}

} // namespace platform::sys
