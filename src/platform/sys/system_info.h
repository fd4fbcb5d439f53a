#pragma once
// Facts about the machine and user that the program asks the system for; tests fill them in.
#include <QString>

namespace platform::sys {

struct SystemInfo {
    QString programFolder;   // the executable's folder: LANGUAGE/ and the debug log live here
    QString homeFolder;      // "C:\" of the program's Windows paths
    QString cacheFolder;     // "C:\ProgramData\" of the program's Windows paths
    QString configFile;      // the settings file
    QString documentsFolder; // where printing goes as PDF files when there is no printer
    QString runtimeFolder;   // sockets and the single-instance lock
    QString country;         // English name of the country of the system locale, "" when unknown
    QString userName;

    static SystemInfo detect(); // from the running system
};

} // namespace platform::sys
