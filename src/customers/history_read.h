#pragma once
// Reading the construction histories of a customer folder, slot by slot.
#include "customers/customer_files.h"

namespace customers {

// Fills WorkHistoryList and ContractorList for every folder in HistoryFolderNames, taking over
// the pictures that an old "MeasData.csv" names by full path.
void readHistories(CustomerState& state, const QString& customerFolder, const TreeNames& names, ReadReport& report);

} // namespace customers
