/*
 * Creates, renames, deletes and renumbers customer and history folders. Names are checked before a
 * path is built from them, and the renames share one helper that reports a taken target instead of
 * replacing it. Deleting a history first renames it to a hidden name, then removes it, then closes
 * the gap in the numbering. Disk failures travel back with their cause wherever a FolderOutcome is
 * returned.
 */
#include "customers/core/customer_folders.h"

#include "customers/core/customer_formats.h"
#include "customers/core/customer_names.h"
#include "customers/core/customer_tree.h"
#include "platform/files/entry_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

namespace customers {

namespace {

// lstat does not follow links, so a symbolic link to a folder is not a real folder here.
bool isRealFolder(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Also true for a link whose target is gone, which QFileInfo::exists would report as absent
// although the name is taken.
bool entryExists(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

FolderOutcome outcomeOf(const platform::files::FileResult& step)
{
    return {step ? FolderResult::Done : FolderResult::Failed, step};
}

// Translates the disk's answer: a taken target gives Exists, a vanished source Missing, anything
// else Done or Failed with its cause. The code after these tests runs only where the file system
// has no rename that refuses a taken target.
FolderOutcome renamePaths(const QString& from, const QString& to)
{
    const platform::files::FileResult tried = platform::files::renameNoReplace(from, to);
    if (platform::files::refusedAsTaken(tried))
        return FolderResult::Exists;
    if (!platform::files::refusedAsUnsupported(tried))
        return tried.missing() ? FolderResult::Missing : outcomeOf(tried);
    // No no-replace rename here: check first.
    if (entryExists(to))
        return FolderResult::Exists;
    return outcomeOf(platform::files::renameReplacing(from, to));
}

// For "3_Roof" this tries ".deleting_3_Roof", then ".deleting2_3_Roof" and so on, so a leftover
// from an earlier deletion does not block a new one.
QString freeHiddenName(const QString& parent, const QString& name)
{
    QString candidate = QStringLiteral(".deleting_") + name;
    for (int n = 2; entryExists(parent + u'/' + candidate); ++n)
        candidate = QStringLiteral(".deleting%1_").arg(n) + name;
    return candidate;
}

} // namespace

int refusalText(FolderResult result)
{
    switch (result) {
    case FolderResult::BadName: return 575;
    case FolderResult::Exists: return 687;
    // Missing and Failed end here too, so 0 does not mean success.
    default: return 0;
    }
}

FolderOutcome renameWithoutReplace(const QString& parent, const QString& from, const QString& to)
{
    // The old name only has to be a direct child, while the new one must pass the stricter
    // folder-name check.
    if (!isDirectChildName(from) || !isSafeFolderName(to))
        return FolderResult::BadName;
    if (!isRealFolder(parent + u'/' + from))
        return FolderResult::Missing;
    // Without this, the folder itself would count as the taken target. It comes after the check
    // above, so a folder that has vanished is still reported as Missing.
    if (from == to)
        return FolderResult::Done;
    return renamePaths(parent + u'/' + from, parent + u'/' + to);
}

FolderOutcome renameCustomerFolder(const QString& usersFolder, const QString& oldName, const QString& newName)
{
    return renameWithoutReplace(usersFolder, oldName, newName);
}

QString folderToSave(const QString& usersFolder, const QString& current, const QString& wanted, bool keyTyped)
{
    // A typed key returns the wanted name even when it is taken, which leaves the refusal to the
    // rename or creation that follows.
    if (current.isEmpty() || keyTyped || !entryExists(usersFolder + u'/' + wanted))
        return wanted;
    return current;
}

FolderResult createCustomerFolder(const QString& usersFolder, const QString& name)
{
    if (!isSafeFolderName(name))
        return FolderResult::BadName;
    const QString path = usersFolder + u'/' + name;
    if (entryExists(path)) {
        // A plain file or a link under this name is refused as well, since only a real folder can
        // be taken over.
        if (!isRealFolder(path) || QFileInfo::exists(path + u'/' + formats::UserDataFile))
            return FolderResult::Exists;
        return FolderResult::Done;
    }
    return QDir().mkpath(path) ? FolderResult::Done : FolderResult::Failed;
}

FolderOutcome renameHistoryFolder(const QString& customerFolder, const QString& listedName, const QString& newTitle)
{
    // The number is kept from the old name and only the title changes; 0 means the name carries no
    // history number.
    const int number = historyNumber(listedName);
    if (number == 0)
        return FolderResult::BadName;
    return renameWithoutReplace(customerFolder, listedName, historyFolderName(number, newTitle));
}

FolderOutcome deleteHistory(const QString& customerFolder, const QString& listedName, const TreeNames& names)
{
    if (!isDirectChildName(listedName) || historyNumber(listedName) == 0
        || names.isDocumentsFolder(listedName))
        return FolderResult::BadName;
    const QString path = customerFolder + u'/' + listedName;
    if (!isRealFolder(path))
        return FolderResult::Missing;
    // Hidden first, so a half-deleted history never shows.
    const QString hidden = freeHiddenName(customerFolder, listedName);
    // Nothing has been removed yet, so a failure here leaves the history as it was.
    if (const FolderOutcome moved = renamePaths(path, customerFolder + u'/' + hidden); moved != FolderResult::Done)
        return moved;
    const QString hiddenPath = customerFolder + u'/' + hidden;
    if (const platform::files::FileResult removed = platform::files::removeFolderRecursively(hiddenPath); !removed) {
        // What is left goes back under its listed name, so it can be seen and deleted again. The
        // cause returned is that of the removal, whether or not this rename succeeds.
        renamePaths(hiddenPath, path);
        return {FolderResult::Failed, removed};
    }
    // The history is already gone at this point, so a result other than Done concerns the
    // renumbering alone.
    return renumberHistories(customerFolder, names);
}

FolderOutcome renumberHistories(const QString& customerFolder, const TreeNames& names)
{
    std::vector<HistoryFolder> folders = historyFolders(customerFolder, names);
    // Ascending order lets each folder move down into a number already vacated: 1, 3, 4 becomes 1,
    // 2, 4 and then 1, 2, 3. Equal numbers keep the order in which they were listed.
    std::stable_sort(folders.begin(), folders.end(),
                     [](const HistoryFolder& a, const HistoryFolder& b) { return a.number < b.number; });
    for (int i = 0; i < int(folders.size()); ++i) {
        if (folders[i].number == i + 1)
            continue;
        // The title as it stands on disk, not rebuilt.
        const QString newName = QString::number(i + 1) + u'_' + titleOfFolder(folders[i].name);
        const FolderOutcome renamed =
            renamePaths(customerFolder + u'/' + folders[i].name, customerFolder + u'/' + newName);
        if (renamed != FolderResult::Done)
            return renamed; // the rest keep their numbers: a gap, never a clash
    }
    return FolderResult::Done;
}

} // namespace customers
