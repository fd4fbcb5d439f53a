/*
 * Turns a user record into a list entry, and a slot with a file name into a key.
 */
#include "customers/customer_model.h"

namespace customers {

UserListEntry listEntryOf(const UserRecord& user)
{
    return {user.ManageNo, user.Name, user.Kana, user.SiteName, user.PostCode, user.Address, user.Tel1, user.RegDate, {}};
}

QString damagedFileKey(int slot, const QString& fileName)
{
    // Slot 2 gives "2/" and the file name; a negative slot, meaning the customer's own files,
    // gives the bare name.
    return slot < 0 ? fileName : QString::number(slot) + '/' + fileName;
}

} // namespace customers
