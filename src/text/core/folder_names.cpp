/*
 * Finds a folder whose name on disk may be in any of the listed languages. folderNameSpellings
 * collects the candidates, foundName tries them in order, and existingFolderName falls back to the
 * first.
 */
#include "text/core/folder_names.h"

#include "platform/files/listing.h"

#include <algorithm>

namespace text {

// The current text comes first and so wins over the other languages; empty names and repeats that
// differ only in case are dropped.
QStringList folderNameSpellings(const TextState& state, int number)
{
    QStringList spellings;
    const auto add = [&](const QString& name) {
        if (!name.isEmpty() && !spellings.contains(name, Qt::CaseInsensitive))
            spellings << name;
    };
    add(state.LangText[number]);
    for (const LanguageEntry& entry : state.LangList)
        if (const auto found = entry.nameTexts.find(number); found != entry.nameTexts.end())
            add(found->second);
    return spellings;
}

std::optional<QString> foundName(const QStringList& spellings, const QString& parent, platform::files::EntryKind kind)
{
    for (const QString& name : spellings) {
        // A name with a pattern character would match other entries.
        if (name.contains(u'*') || name.contains(u'?'))
            continue;
        const QStringList found = platform::files::listNames(parent, name, kind);
        if (!found.isEmpty())
            return found.front();
    }
    return std::nullopt;
}

QString existingFolderName(const QStringList& spellings, const QString& parent)
{
    // value(0) gives an empty string when there are no spellings at all.
    return foundName(spellings, parent, platform::files::EntryKind::Folders).value_or(spellings.value(0));
}

QString existingFolderName(const TextState& state, int number, const QString& parent)
{
    return existingFolderName(folderNameSpellings(state, number), parent);
}

} // namespace text
