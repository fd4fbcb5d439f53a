#pragma once
// Importing a module or power-conditioner catalogue folder.
#include <QString>
#include <optional>

class Program;

namespace shell {

enum class ImportOutcome { Imported, Cancelled, Failed };

// It must be named `requiredName` (letter case aside) and not be the
// data root's own catalogue folder.
std::optional<int> importSourceRefusal(const QString& saveFolder, const QString& chosen, const QString& requiredName,
                                       int wrongNameText);

// Into the data root, asking before merging and before replacing files.
// A missing data root is refused, named. A failed copy takes back what it
// made (a replaced file is replaced whole or not at all).
ImportOutcome importCatalogueFolder(Program& program, const QString& chosen, const QString& requiredName);

} // namespace shell
