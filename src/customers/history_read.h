#pragma once
// Reading a customer folder's construction histories.
#include "customers/customer_files.h"

namespace customers {

// For every folder in HistoryFolderNames; takes over the pictures an
// old "MeasData.csv" names by full path.
void readHistories(CustomerState& state, const QString& customerFolder, const TreeNames& names, ReadReport& report);

} // namespace customers
