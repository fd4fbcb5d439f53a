/*
 * Decides whether a typed folder may become the data root, and prepares an accepted one for
 * storing. dataFolderRefusal gives the text number of the first rule broken, or nothing;
 * dataFolderToStore checks nothing, so it belongs after it.
 */
#include "shell/data_folder_choice.h"

#include "platform/files/path_map.h"
#include "text/core/text_numbers.h"

#include <QDir>

namespace shell {

namespace {

// Data there would be lost or damage the system.
bool isSystemFolder(const QString& cleanPath)
{
    static const QStringList systemTrees{"/bin", "/boot", "/dev", "/etc", "/lib", "/lib32", "/lib64", "/libx32",
                                         "/proc", "/run", "/sbin", "/sys", "/usr", "/var"};
    if (cleanPath == QLatin1String("/"))
        return true;
    // The added '/' matches whole names only: "/usr/data" is refused, "/usrdata" is not.
    for (const QString& tree : systemTrees)
        if (cleanPath == tree || cleanPath.startsWith(tree + '/'))
            return true;
    return false;
}

} // namespace

std::optional<int> dataFolderRefusal(const QString& entry)
{
    if (entry.trimmed().isEmpty())
        return texts::NoFolderGiven;
    if (!QDir::isAbsolutePath(entry))
        return texts::FolderNotAbsolute;
    if (!platform::files::withinPathLimit(entry))
        return texts::FolderPathTooLong;
    // Cleaned first, so that "/home/../etc" is judged as "/etc".
    if (isSystemFolder(QDir::cleanPath(entry)))
        return texts::FolderNotUsable;
    return std::nullopt;
}

QString dataFolderToStore(const QString& entry)
{
    QString folder = entry;
    // "/data/" becomes "/data"; the size test keeps "/" from becoming empty.
    if (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

} // namespace shell
