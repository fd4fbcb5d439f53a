#pragma once
// Folders on disk named by language texts (a customer's documents, a history's pictures, a
// catalogue maker's documents and photos). A folder keeps the name of the language it was made
// under, so a data folder stays whole when the user switches languages or brings one from a
// program that ran in another language: such a folder is looked for under every language's name.
#include "platform/files/listing.h"
#include "text/core/text_state.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace text {

// Every listed language's name for folder text `number`: the loaded language's first, then the
// others in list order, each once, none empty.
QStringList folderNameSpellings(const TextState& state, int number);

// The first of `spellings` that an entry of that kind under `parent` has, letter case as on
// disk; nothing when none has one.
std::optional<QString> foundName(const QStringList& spellings, const QString& parent, platform::files::EntryKind kind);

// The name under `parent` of the folder named by text `number`: the first spelling a folder
// under `parent` has (letter case as on disk), else the loaded language's name, for making it.
QString existingFolderName(const QStringList& spellings, const QString& parent);
QString existingFolderName(const TextState& state, int number, const QString& parent);

} // namespace text
