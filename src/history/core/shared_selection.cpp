#include "history/core/shared_selection.h"

#include "history/core/selection_memory.h"

#include <QFileInfo>

#include <optional>

namespace history {

namespace {

// Element 0 is the totals row; nullopt: a name not listed.
std::optional<bool> sharedTickOf(const NamedSelection& selection, const MeasSet& set, int element)
{
    if (element == 0)
        return selection.totalsRow;
    const auto found = selection.byName.constFind(QFileInfo(set.HistoryFileList[element - 1]).fileName());
    return found == selection.byName.cend() ? std::nullopt : std::optional<bool>(*found);
}

} // namespace

std::vector<int> takeOthersTicks(MeasSet& set)
{
    if (set.historyFolder.isEmpty())
        return {};
    const auto lines = readSelectionMemory(set.historyFolder, set.MeasCount);
    // Lines, not names: a rename the memory did not follow
    // leaves it as written here.
    if (!lines || *lines == selectionLines(set.storedTicks))
        return {};
    const NamedSelection stored = namedSelection(set, *lines);
    std::vector<int> taken;
    for (int element = 0; element <= set.MeasCount; ++element) {
        const bool ours = set.MeasShow[std::size_t(element)];
        const std::optional<bool> theirs = sharedTickOf(stored, set, element);
        // A name unknown before counts as changed here.
        if (sharedTickOf(set.storedTicks, set, element) != ours || theirs.value_or(ours) == ours)
            continue;
        set.MeasShow[std::size_t(element)] = *theirs;
        set.MeasSel[std::size_t(element)] = *theirs ? 1 : 0;
        taken.push_back(element);
    }
    set.storedTicks = stored;
    return taken;
}

void renameStoredTick(MeasSet& set, const QString& oldPath, const QString& newPath)
{
    QHash<QString, bool>& byName = set.storedTicks.byName;
    if (const auto found = byName.find(QFileInfo(oldPath).fileName()); found != byName.end()) {
        const bool ticked = *found;
        byName.erase(found);
        byName.insert(QFileInfo(newPath).fileName(), ticked);
    }
}

} // namespace history
