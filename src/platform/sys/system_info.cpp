/*
 * Gathers the folders, country and user name of the running system into a plain struct. Each value
 * is asked of Qt, the environment or the user database, and several have a fallback when the
 * answer is missing. Detection creates none of the folders it names.
 */
#include "platform/sys/system_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform::sys {

namespace {

// $USER only without a passwd entry (containers).
QString currentUserName()
{
    // getpwuid_r puts the entry's strings in this buffer, so the name has to be copied into a
    // QString before the buffer goes.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error: the call returns 0 and leaves found null.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QFile::decodeName(found->pw_name);
    return qEnvironmentVariable("USER");
}

// In English, as Windows gives the country.
QString systemCountry()
{
    const QLocale::Territory territory = QLocale::system().territory();
    // An unknown territory would otherwise come back as descriptive text instead of an empty
    // string.
    return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(territory);
}

// A relative XDG_CONFIG_HOME counts as unset.
QString configHome()
{
    const QString named = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset variable reads as empty, which is not absolute, so it takes the fallback too.
    // Cleaning turns "/x/" into "/x", ready for the name appended later.
    return QDir::isAbsolutePath(named) ? QDir::cleanPath(named) : QDir::homePath() + "/.config";
}

} // namespace

SystemInfo SystemInfo::detect()
{
    SystemInfo info;
    // Qt needs the application object to exist before it can tell this folder.
    info.programFolder = QCoreApplication::applicationDirPath();
    info.homeFolder = QDir::homePath();
    info.cacheFolder = QDir::homePath() + "/.cache/Orvanta/KVT-2700";
    info.configFile = configHome() + "/Orvanta/KVT-2700.conf";
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    info.documentsFolder = documents.isEmpty() ? info.homeFolder + "/Documents" : documents;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    info.runtimeFolder = runtime.isEmpty() ? QDir::tempPath() : runtime;
    info.country = systemCountry();
    info.userName = currentUserName();
    return info;
}

} // namespace platform::sys
