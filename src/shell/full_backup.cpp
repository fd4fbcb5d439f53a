#include "shell/full_backup.h"

#include "platform/files/path_map.h"
#include "program.h"
#include "services/data_root.h"
#include "services/file_helpers.h"
#include "text/text_numbers.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

QString canonical(const QString& path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : resolved;
}

bool sameOrInside(const QString& inner, const QString& outer)
{
    return inner == outer || inner.startsWith(outer + '/');
}

} // namespace

QStringList backedUpFolders()
{
    return {services::UserDataFolder, services::ModuleDataFolder, services::PowConDataFolder,
            services::ForwardDataFolder};
}

QString FullBackupFolderName(const QDateTime& now)
{
    return QStringLiteral("KVT") + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

std::optional<int> backupDestinationRefusal(const QString& saveFolder, const QString& destination)
{
    const QString target = canonical(destination);
    for (const QString& folder : backedUpFolders())
        if (sameOrInside(target, canonical(platform::files::joinPath({saveFolder, folder}))))
            return texts::BackupInsideData;
    return std::nullopt;
}

bool copyDataFolders(Program& program, const QString& target, const std::function<void(int)>& step,
                     const std::function<void()>& afterEach)
{
    // A folder that is already there is another backup: never merge into it.
    if (QFileInfo::exists(target) || !QDir().mkdir(target))
        return false;
    bool complete = true;
    int done = 0;
    for (const QString& folder : backedUpFolders()) {
        const QString source = platform::files::joinPath({program.shell.SaveFolder, folder});
        const QString copy = platform::files::joinPath({target, folder});
        // A fresh data folder has not made every folder yet: nothing in it is nothing to copy.
        if (!QFileInfo::exists(source))
            complete &= services::MkFol(copy);
        else
            complete &= services::FolCopy(program, source, copy, false, afterEach);
        step(++done);
    }
    return complete;
}

} // namespace shell
