#pragma once
// The customer list, read from the customer folders.
#include "customers/core/customer_model.h"
#include "platform/files/listing.h"

#include <vector>

namespace customers {

// One entry per folder holding both customer files, in listing order.
// Identity is what the file says, not the folder name, so a copied or
// renamed folder is an entry of its own. Changes nothing on disk.
struct CustomerListRead {
    std::vector<UserListEntry> entries;
    std::vector<platform::files::SkippedName> skipped; // folders not UTF-8, customer files unreadable
};
CustomerListRead readCustomerList(const QString& usersFolder);
// -1 when none.
int findListFolder(const std::vector<UserListEntry>& list, const QString& folder);

} // namespace customers
