#pragma once
// A file or folder that a listing or a reader met but could not take, and why: the lists tell
// these in one message instead of leaving them out in silence.
#include <QByteArray>
#include <QString>
#include <vector>

namespace platform::files {

enum class SkipReason {
    // The name is not UTF-8, as a folder copied from a Windows PC keeps its code page 932 names:
    // no name the program can spell opens it.
    NotUtf8,
    // A pipe, a device or a socket, or a link to one: opening it could wait for ever.
    NotRegularFile,
    // A link that leads nowhere, or a file that may not or cannot be read.
    CannotBeRead,
};

struct SkippedName {
    QString folder;   // the folder it lies in
    QByteArray bytes; // the name as stored
    SkipReason reason = SkipReason::NotUtf8;
    // The name, read as code page 932 when it is not UTF-8.
    QString name() const;
    // The folder and the name, for a message.
    QString readable() const;
};

// For `name` in `folder`, which could not be read: adds why to `skipped`, looking at it without
// opening it. False, adding nothing, when nothing stands there (a missing file is no such fault).
bool noteUnreadableFile(std::vector<SkippedName>& skipped, const QString& folder, const QString& name);

} // namespace platform::files
