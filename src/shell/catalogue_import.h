#pragma once
// Importing a catalogue folder from elsewhere.
#include <QString>
#include <optional>

class Program;

namespace shell {

enum class ImportOutcome { Imported, Cancelled, Failed };

// Named `requiredName` (any case); not the data root's.
std::optional<int> importSourceRefusal(const QString& saveFolder, const QString& chosen, const QString& requiredName,
                                       int wrongNameText);

// Asks before merging and replacing. A missing data root is
// refused; a failed copy takes back what it made (replaced
// files are replaced whole or not at all).
ImportOutcome importCatalogueFolder(Program& program, const QString& chosen, const QString& requiredName);

} // namespace shell
