#pragma once
// The desktop's opener; never waited for.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform::sys {

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // False when the desktop had no opener for it.
    virtual bool open(const QString& target) = 0;
};

// http(s) and mailto stay URLs; the rest are paths.
QUrl shellTarget(const QString& target);

class DesktopShellOpen : public ShellOpen {
public:
    bool open(const QString& target) override;
};

class RecordingShellOpen : public ShellOpen {
public:
    bool open(const QString& target) override
    {
        opened << target;
        return opens;
    }
    QStringList opened;
    bool opens = true; // false: a desktop with no opener
};

} // namespace platform::sys
