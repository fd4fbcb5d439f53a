/*
 * Builds the customer list from the folders under the users folder. Each folder's two customer
 * files are checked, its user record becomes an entry through listEntryOf, and the folder name is
 * added last. Folders the listing skipped and files noted as unreadable travel back in the same
 * result, so a caller can report them beside the entries. findListFolder then looks an entry up by
 * that folder name.
 */
#include "customers/customer_list.h"

#include "customers/core/customer_formats.h"
#include "customers/customer_files.h"
#include "platform/files/listing.h"

#include <QFileInfo>

namespace customers {

CustomerListRead readCustomerList(const QString& usersFolder)
{
    using platform::files::EntryKind;
    platform::files::Listing folders = platform::files::listFolder(usersFolder, QStringLiteral("*"), EntryKind::Folders);
    CustomerListRead list{{}, std::move(folders.skipped)};
    for (const QString& name : folders.names) {
        const QString folder = usersFolder + u'/' + name;
        // Needs both files; an unreadable one is told.
        const bool hasMaker = QFileInfo(folder + u'/' + formats::MakerDataFile).isFile();
        if (!hasMaker)
            platform::files::noteUnreadableFile(list.skipped, folder, formats::MakerDataFile);
        // Listed even if short; opening reports it.
        const UserFileRead read = readUserFile(folder);
        if (!read.found)
            platform::files::noteUnreadableFile(list.skipped, folder, formats::UserDataFile);
        // Tested only after both files were looked at, so a folder lacking both has each one
        // passed to noteUnreadableFile.
        if (!hasMaker || !read.found)
            continue;
        UserListEntry entry = listEntryOf(read.user);
        // listEntryOf leaves Folder empty; findListFolder matches on it, by exact, case-sensitive
        // comparison.
        entry.Folder = name;
        list.entries.push_back(std::move(entry));
    }
    return list;
}

int findListFolder(const std::vector<UserListEntry>& list, const QString& folder)
{
    for (int i = 0; i < int(list.size()); ++i)
        if (list[i].Folder == folder)
            return i;
    return -1;
}

} // namespace customers
