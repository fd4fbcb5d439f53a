#pragma once
// Entries a listing skipped, and why, to report.
#include <QByteArray>
#include <QString>
#include <vector>

namespace platform::files {

enum class SkipReason {
    // Such as code page 932 names from Windows:
    // no name the program spells opens it.
    NotUtf8,
    // Pipe, device, socket or link to one: may hang.
    NotRegularFile,
    // Dangling link, or a file that cannot be read.
    CannotBeRead,
};

struct SkippedName {
    QString folder;
    QByteArray bytes; // the name as stored
    SkipReason reason = SkipReason::NotUtf8;
    // Read as code page 932 when not UTF-8.
    QString name() const;
    // Folder and name, for a message.
    QString readable() const;
};

// Adds why `name` could not be read; never opens it.
// False, adding nothing, when nothing stands there.
bool noteUnreadableFile(std::vector<SkippedName>& skipped, const QString& folder, const QString& name);

} // namespace platform::files
