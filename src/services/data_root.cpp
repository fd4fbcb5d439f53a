/*
 * Chooses between the program folder and a mapped default, and checks before a write that a root
 * is still a folder.
 */
#include "services/data_root.h"

#include "platform/errors.h"
#include "platform/files/path_map.h"
#include "services/file_helpers.h"

#include <QFileInfo>

namespace services {

namespace {
const QString DefaultDataRoot = QStringLiteral("C:\\DURID_ERAZ\\KVL_SOFTWARE");
}

QString firstRunDataRoot(const platform::sys::SystemInfo& system)
{
    // FolderCheck must come first, since SubFolderExists raises error 76 on a missing folder.
    if (!FolderCheck(system.programFolder).isEmpty() && SubFolderExists(system.programFolder, UserDataFolder))
        return system.programFolder;
    QString root = platform::files::PathMap(system).toNative(DefaultDataRoot);
    // A lone "/" keeps its slash.
    if (root.size() > 1 && root.endsWith('/'))
        root.chop(1);
    return root;
}

void requireDataRoot(const QString& saveFolder)
{
    if (!QFileInfo(saveFolder).isDir())
        platform::raiseFileError(platform::error::PathNotFound, saveFolder);
}

} // namespace services
