#pragma once
// The customer list as the customer folders give it: one entry per folder holding both customer
// files, in listing order. An entry's identity is what its file says, not the folder's name; a
// folder whose name disagrees with its file is renamed after the file where it can be, and each
// entry keeps the folder it was read from.
#include "customers/core/customer_model.h"
#include "platform/files/listing.h"

#include <vector>

namespace customers {

struct CustomerListRead {
    std::vector<UserListEntry> entries;
    std::vector<platform::files::SkippedName> skipped; // folders whose names are not UTF-8
};
CustomerListRead readCustomerList(const QString& usersFolder);
// The first entry whose number and name are exactly these; -1 when none.
int findListEntry(const std::vector<UserListEntry>& list, const QString& manageNo, const QString& name);

} // namespace customers
