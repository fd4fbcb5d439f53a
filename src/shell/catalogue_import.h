#pragma once
// Importing a catalogue folder (modules or power conditioners) from another place into the
// data root.
#include <QString>
#include <optional>

class Program;

namespace shell {

enum class ImportOutcome { Imported, Cancelled, Failed };

// The refusal text for a chosen folder, or nullopt: it must be named `requiredName` (letter
// case aside) and must not be the data root's own catalogue folder.
std::optional<int> importSourceRefusal(const QString& saveFolder, const QString& chosen, const QString& requiredName,
                                       int wrongNameText);

// Copies the chosen folder into the data root, asking before merging into the existing
// catalogue folder and before replacing files already there. Events run after every copied
// entry. A data root that is not there is refused naming it; a copy that fails part way takes
// back the files and folders it made (a replaced file is replaced whole or not at all).
ImportOutcome importCatalogueFolder(Program& program, const QString& chosen, const QString& requiredName);

} // namespace shell
