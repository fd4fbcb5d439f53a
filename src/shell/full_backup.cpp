/*
 * Copies the data folders into a new folder under a working name, and renames it to the target
 * only when every copy succeeded and is flushed to disk. A folder that fails does not stop the
 * run: copyDataFolders collects the failures in a BackupResult, and backupFailedMessage turns that
 * into text for the user. copyDataFolders does not call backupDestinationRefusal, so the
 * destination has to be checked before.
 */
#include "shell/full_backup.h"

#include "platform/files/folder_commit.h"
#include "platform/files/folder_tree.h"
#include "platform/files/path_map.h"
#include "program.h"
#include "services/data_root.h"
#include "services/file_helpers.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

QString canonical(const QString& path)
{
    // Resolving links lets two spellings of one folder compare equal. The result is empty for a
    // path that does not exist, so the cleaned absolute path stands in.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : resolved;
}

bool sameOrInside(const QString& inner, const QString& outer)
{
    // The added '/' keeps a mere name prefix out: "/data/USER2" is not inside "/data/USER".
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
    // The finest unit is the second, so two calls within one second give the same name;
    // copyDataFolders refuses a target that already exists.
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

QString unfinishedBackupName(const QString& target) { return target + QStringLiteral(".unfinished"); }

BackupResult copyDataFolders(Program& program, const QString& target, const std::function<void(int)>& step,
                             const std::function<void()>& afterEach)
{
    services::requireDataRoot(program.shell.SaveFolder);
    BackupResult result{target, {}, 0};
    BackupShortfall& shortfall = result.shortfall;
    const auto leaveOut = [&](const QString& folder, int fault) {
        // Both lists are kept free of duplicates: leaveAllOut may follow single failures without
        // naming a folder twice, and a cause shared by several folders is told once.
        if (!shortfall.folders.contains(folder))
            shortfall.folders.append(folder);
        if (!shortfall.faults.contains(fault))
            shortfall.faults.append(fault);
    };
    const auto leaveAllOut = [&](int fault) {
        for (const QString& folder : backedUpFolders())
            leaveOut(folder, fault);
    };
    // An existing target is another backup: no merging.
    const QString working = unfinishedBackupName(target);
    // Having a value means stop, even when that value is 0, as for an existing target. Only an
    // empty optional lets the copy begin.
    const std::optional<int> targetFault =
        QFileInfo::exists(target) ? std::optional<int>(0) : platform::files::makeNewFolder(working);
    if (targetFault) {
        leaveAllOut(*targetFault);
        return result;
    }
    // From here on the early returns name the working folder, so the user is told where the copies
    // lie.
    result.folder = working;
    int done = 0;
    for (const QString& folder : backedUpFolders()) {
        const QString source = platform::files::joinPath({program.shell.SaveFolder, folder});
        const QString copy = platform::files::joinPath({working, folder});
        // A missing source fails, lest an empty copy
        // pass for a good one.
        if (const int fault = services::NewFolderCopyFault(program, source, copy, afterEach))
            leaveOut(folder, fault);
        // Also runs for a folder that failed, so the count always reaches 4 when the loop ends.
        step(++done);
    }
    // Renamed only when whole and on disk: a partial
    // backup is never taken for a whole one.
    if (const int fault = platform::files::syncFileSystem(working)) {
        // After a failed flush no copy can be counted on to be on disk, so folders that copied
        // without error are reported too.
        leaveAllOut(fault);
        return result;
    }
    // One folder left out is enough to keep the working name.
    if (!shortfall.complete())
        return result;
    // The target was free at the start but may have been made since. If the rename fails, the full
    // backup stays under the working name and nameFault tells why.
    result.nameFault = platform::files::renameFolderNoReplace(working, target);
    if (result.nameFault == 0)
        result.folder = target;
    return result;
}

QString backupFailedMessage(Program& program, const BackupResult& result)
{
    const BackupShortfall& shortfall = result.shortfall;
    QStringList lines;
    // Meant for a result that is not complete: with no folder left out, only the renaming can have
    // failed.
    if (shortfall.complete())
        lines.append(program.langText(texts::BackupNotNamed));
    else
        lines << program.langText(texts::BackupFailed)
              << program.langText(texts::FoldersNotCopiedLabel) + ' ' + shortfall.folders.join(QStringLiteral(", "));
    lines.append(program.langText(texts::BackupFolderLabel) + ' ' + QDir::toNativeSeparators(result.folder));
    const platform::dialogs::DialogLanguage& language = program.dialogs().language();
    // A fault without a cause text adds no line.
    for (const int fault : shortfall.faults)
        if (const QString cause = language.faultCause(fault); !cause.isEmpty())
            lines.append(cause);
    if (result.nameFault == platform::files::NameTaken)
        lines.append(program.langText(texts::BackupNameTaken));
    else if (const QString cause = language.faultCause(result.nameFault); !cause.isEmpty())
        lines.append(cause);
    return lines.join(u'\n');
}

} // namespace shell
