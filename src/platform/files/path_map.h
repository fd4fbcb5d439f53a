#pragma once
// Windows-style program paths made native:
// C: is home, C:\ProgramData the per-user cache.
#include <QString>
#include <initializer_list>

namespace platform::sys {
struct SystemInfo;
}

namespace platform::files {

// Paths of PathLimit or more count as missing.
inline constexpr qsizetype PathLimit = 256;
inline bool withinPathLimit(QStringView path) { return path.size() < PathLimit; }

class PathMap {
public:
    PathMap(const QString& homeFolder, const QString& cacheFolder);
    explicit PathMap(const sys::SystemInfo& info);

    // Other drives give ""; paths without one only
    // get "/" separators. A final one is kept.
    QString toNative(QStringView programPath) const;

private:
    QString home_;
    QString cache_;
};

// "\" becomes "/"; one "/" between parts.
QString joinPath(std::initializer_list<QStringView> parts);

} // namespace platform::files
