#include "text/core/folder_names.h"

#include "platform/files/listing.h"

#include <algorithm>

namespace text {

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

QString existingFolderName(const QStringList& spellings, const QString& parent)
{
    for (const QString& name : spellings) {
        // A name with a pattern character would match other folders.
        if (name.contains(u'*') || name.contains(u'?'))
            continue;
        const QStringList found = platform::files::listNames(parent, name, platform::files::EntryKind::Folders);
        if (!found.isEmpty())
            return found.front();
    }
    return spellings.value(0);
}

QString existingFolderName(const TextState& state, int number, const QString& parent)
{
    return existingFolderName(folderNameSpellings(state, number), parent);
}

} // namespace text
