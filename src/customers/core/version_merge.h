#pragma once
// Another program's version taken in field by field: a field this
// user left as read takes theirs, one changed here stays. A field
// is a line of the file, or all lines of a memo or other text.
#include "customers/core/customer_model.h"

namespace customers {

void mergeFields(UserRecord& mine, const UserRecord& read, const UserRecord& theirs);
// Only what the array-layout file stores.
void mergeFields(ArrayLayout& mine, const ArrayLayout& read, const ArrayLayout& theirs);
// Pictures slot by slot.
void mergeFields(WorkHistory& mine, const WorkHistory& read, const WorkHistory& theirs);
void mergeFields(ContractorRec& mine, const ContractorRec& read, const ContractorRec& theirs);

} // namespace customers
