#pragma once
// Reading a customer folder's construction histories.
#include "customers/customer_files.h"

namespace customers {

// Folders: HistoryFolderNames. Takes over full-path
// pictures of an old "MeasData.csv".
void readHistories(CustomerState& state, const QString& customerFolder, const TreeNames& names, ReadReport& report);

} // namespace customers
