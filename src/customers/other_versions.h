#pragma once
// Taking in the files another program changed since they were read.
#include "customers/customer_files.h"

#include <vector>

namespace customers {

// Each field this user left as read takes the other program's
// version; what was read, and its stamp, become that version.
// `typed`: the customer's details on the page, merged in place
// (CurUser holds them as read). A file now gone or unreadable
// is only restamped, and this user's version stays.
void takeOtherVersions(CustomerState& state, const CustomerPlace& place, const std::vector<ChangedFile>& files,
                       UserRecord& typed);

} // namespace customers
