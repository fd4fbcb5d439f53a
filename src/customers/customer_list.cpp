#include "customers/customer_list.h"

#include "customers/customer_files.h"
#include "customers/customer_formats.h"
#include "platform/files/listing.h"

#include <QFileInfo>

namespace customers {

std::vector<UserListEntry> readCustomerList(const QString& usersFolder)
{
    using platform::files::EntryKind;
    std::vector<UserListEntry> list;
    for (const QString& name : platform::files::listNames(usersFolder, QStringLiteral("*"), EntryKind::Folders)) {
        const QString folder = usersFolder + u'/' + name;
        if (!QFileInfo(folder + u'/' + formats::MakerDataFile).isFile())
            continue;
        // A short file is listed with what it holds; opening it reports what is missing.
        const UserFileRead read = readUserFile(folder);
        if (read.found)
            list.push_back(listEntryOf(read.user));
    }
    return list;
}

int findListEntry(const std::vector<UserListEntry>& list, const QString& manageNo, const QString& name)
{
    for (int i = 0; i < int(list.size()); ++i)
        if (list[i].ManageNo == manageNo && list[i].Name == name)
            return i;
    return -1;
}

} // namespace customers
