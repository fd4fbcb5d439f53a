#pragma once
// The customer list as the customer folders give it: one entry per folder holding both customer
// files, in listing order. An entry's identity is what its file says, not the folder's name, and
// each entry keeps the folder it was read from: a copied or renamed folder is an entry of its
// own. Listing changes nothing on disk.
#include "customers/core/customer_model.h"
#include "platform/files/listing.h"

#include <vector>

namespace customers {

struct CustomerListRead {
    std::vector<UserListEntry> entries;
    std::vector<platform::files::SkippedName> skipped; // folders not UTF-8, customer files unreadable
};
CustomerListRead readCustomerList(const QString& usersFolder);
// The entry read from `folder`; -1 when none.
int findListFolder(const std::vector<UserListEntry>& list, const QString& folder);

} // namespace customers
