#pragma once
// The customer list, read from its folders.
#include "customers/core/customer_model.h"
#include "platform/files/listing.h"

#include <vector>

namespace customers {

// Folders with both files, in listing order. Identity is
// the file's: a copied or renamed folder is its own entry.
struct CustomerListRead {
    std::vector<UserListEntry> entries;
    std::vector<platform::files::SkippedName> skipped; // folders not UTF-8, customer files unreadable
};
CustomerListRead readCustomerList(const QString& usersFolder);
// -1 when none.
int findListFolder(const std::vector<UserListEntry>& list, const QString& folder);

} // namespace customers
