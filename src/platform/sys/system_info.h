#pragma once
// Machine and user facts; tests fill them in.
#include <QString>

namespace platform::sys {

struct SystemInfo {
    QString programFolder;   // LANGUAGE/ and the debug log live here
    QString homeFolder;      // "C:\" of the program's Windows paths
    QString cacheFolder;     // "C:\ProgramData\" of the program's Windows paths
    QString configFile;
    QString documentsFolder; // PDF prints go here when there is no printer
    QString runtimeFolder;   // sockets and the single-instance lock
    QString country;         // the system locale's, in English; "" if unknown
    QString userName;

    static SystemInfo detect();
};

} // namespace platform::sys
