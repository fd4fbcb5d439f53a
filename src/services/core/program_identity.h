#pragma once
// The program's name and version as shown.
#include <QString>

namespace services {

// The title of the program's own message boxes.
inline const QString ProgramTitle = QStringLiteral("KVT-2700");

// "[Version.major.minor.revision]", no leading zeros.
inline QString versionTag()
{
    return QStringLiteral("[Version.%1.%2.%3]").arg(KVT_VERSION_MAJOR).arg(KVT_VERSION_MINOR).arg(KVT_VERSION_PATCH);
}

} // namespace services
