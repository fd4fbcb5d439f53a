/*
 * Replaces unusable folder and marker names in the loaded texts, in place, and returns a list of
 * old and new names from which the warning is then worded.
 */
#include "text/core/name_texts.h"

#include "text/core/name_rule.h"
#include "text/core/text_numbers.h"

#include <QStringList>

namespace text {

namespace {

QString standIn(const TextState& state, int row, const NameText& name)
{
    // List order decides: the first other language that holds the number wins.
    for (int other = 0; other < int(state.LangList.size()); ++other) {
        if (other == row)
            continue;
        const auto& names = state.LangList[std::size_t(other)].nameTexts;
        if (const auto found = names.find(name.number); found != names.end())
            return found->second;
    }
    return QString::fromLatin1(name.fixedName);
}

} // namespace

bool isUsableName(const QString& name) { return isSafeFolderName(name); }

std::vector<NameReplaced> replaceUnusableNames(TextState& state, int row)
{
    std::vector<NameReplaced> replaced;
    for (const NameText& name : NameTexts) {
        const QString given = state.LangText[name.number];
        // An empty text stays empty and goes unreported.
        if (given.isEmpty() || isUsableName(given))
            continue;
        const QString used = standIn(state, row, name);
        state.LangText.set(name.number, used);
        replaced.push_back({name.number, given, used});
    }
    return replaced;
}

QString unusableNamesWarning(const TextState& state, int row, const std::vector<NameReplaced>& replaced)
{
    // A row outside the list, such as -1, gives no warning even after replacements.
    if (replaced.empty() || row < 0 || row >= int(state.LangList.size()))
        return {};
    QStringList lines{state.LangText[texts::UnusableNames], state.LangDir + state.LangList[std::size_t(row)].file};
    // Both names go into one arg call, so a %3 inside the first is not filled with the second.
    for (const NameReplaced& name : replaced)
        lines << QStringLiteral("%1: \"%2\" \u2192 \"%3\"").arg(name.number).arg(name.given, name.used);
    return lines.join(u'\n');
}

} // namespace text
