#pragma once
// Opening a document, a folder or a web address with whatever the desktop uses for it. The
// program only asks; it never waits for the opener. Tests put a recording stand-in in its place.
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

// A web or mail address stays an address; anything else is a local path.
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
        return true;
    }
    QStringList opened;
};

} // namespace platform::sys
