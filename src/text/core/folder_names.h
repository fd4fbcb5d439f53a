#pragma once
// Folders on disk named by language texts.
// Found under any language's name: data survives a language change.
#include "platform/files/listing.h"
#include "text/core/text_state.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace text {

// The loaded language's first; each once (ignoring case).
QStringList folderNameSpellings(const TextState& state, int number);

// The first spelling found, case as on disk.
std::optional<QString> foundName(const QStringList& spellings, const QString& parent, platform::files::EntryKind kind);

// As found, else the loaded language's (to make it).
QString existingFolderName(const QStringList& spellings, const QString& parent);
QString existingFolderName(const TextState& state, int number, const QString& parent);

} // namespace text
