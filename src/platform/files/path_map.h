#pragma once
// The program composes paths the Windows way ("C:\DURID_ERAZ\KVL_SOFTWARE", "folder\name").
// This is the one place where such texts become native paths: drive C: is the user's home
// folder, C:\ProgramData is the per-user cache folder, and "\" separates as "/".
#include <QString>
#include <initializer_list>

namespace platform::sys {
struct SystemInfo;
}

namespace platform::files {

// The existence tests treat a path of this many characters or more as missing.
inline constexpr qsizetype PathLimit = 256;
inline bool withinPathLimit(QStringView path) { return path.size() < PathLimit; }

class PathMap {
public:
    PathMap(const QString& homeFolder, const QString& cacheFolder);
    explicit PathMap(const sys::SystemInfo& info);

    // A drive path on C: (any letter case) maps into the home or cache folder; any other drive
    // does not exist here and gives "". Paths without a drive keep their place and only have
    // their separators turned. A final separator is kept.
    QString toNative(QStringView programPath) const;

private:
    QString home_;
    QString cache_;
};

// Joins parts composed by the program: "\" inside a part becomes "/", and exactly one "/"
// stands between parts (a part's own leading or final separator is not doubled).
QString joinPath(std::initializer_list<QStringView> parts);

} // namespace platform::files
