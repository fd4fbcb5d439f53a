#include "history/core/shared_selection.h"

#include "history/core/selection_memory.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace history {

namespace {

// Writes before a tick run gives up on a program that keeps
// writing: nothing waits for it.
constexpr int MaxTickWrites = 3;

// Element 0 is the totals row; nullopt: a name not listed.
std::optional<bool> sharedTickOf(const NamedSelection& selection, const MeasSet& set, int element)
{
    if (element == 0)
        return selection.totalsRow;
    const auto found = selection.byName.constFind(QFileInfo(set.HistoryFileList[element - 1]).fileName());
    return found == selection.byName.cend() ? std::nullopt : std::optional<bool>(*found);
}

// Rows ticked or unticked here since storedTicks; a name
// unknown there counts as changed here.
std::vector<bool> changedHere(const MeasSet& set)
{
    std::vector<bool> changed(set.MeasShow.size());
    for (int element = 0; element <= set.MeasCount; ++element) {
        const std::size_t k = std::size_t(element);
        changed[k] = sharedTickOf(set.storedTicks, set, element) != set.MeasShow[k];
    }
    return changed;
}

// Rows not `changed` take the file's ticks.
TicksOnDisk::Fit takeFromDisk(MeasSet& set, const std::vector<bool>& changed, const QStringList& names,
                              TakenTicks& taken)
{
    TicksOnDisk disk = readTicksFor(set.historyFolder, names, set.storedTicks);
    taken.unfit = taken.unfit || disk.unplaced;
    if (disk.fit != TicksOnDisk::ForNames)
        return disk.fit;
    for (int element = 0; element <= set.MeasCount; ++element) {
        const bool ours = set.MeasShow[std::size_t(element)];
        const std::optional<bool> theirs = sharedTickOf(disk.ticks, set, element);
        if (changed[std::size_t(element)] || theirs.value_or(ours) == ours)
            continue;
        set.MeasShow[std::size_t(element)] = *theirs;
        set.MeasSel[std::size_t(element)] = *theirs ? 1 : 0;
        taken.elements.push_back(element);
    }
    set.storedTicks = std::move(disk.ticks);
    return TicksOnDisk::ForNames;
}

// The loaded files' ticks from here, the others' as last
// read (storedTicks).
NamedSelection ticksFor(const MeasSet& set, const QStringList& names)
{
    const NamedSelection loaded = namedSelection(set);
    NamedSelection ticks{loaded.totalsRow, {}};
    for (const QString& name : names) {
        const auto found = loaded.byName.constFind(name);
        ticks.byName.insert(name, found != loaded.byName.cend() ? *found : set.storedTicks.byName.value(name, false));
    }
    return ticks;
}

void sortOut(std::vector<int>& elements)
{
    std::sort(elements.begin(), elements.end());
    elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
}

} // namespace

TakenTicks takeOthersTicks(MeasSet& set)
{
    TakenTicks taken;
    if (!set.historyFolder.isEmpty())
        takeFromDisk(set, changedHere(set), listedFileNames(set.historyFolder), taken);
    return taken;
}

SharedTicksWrite writeSharedTicks(MeasSet& set, const std::function<void()>& afterWrite)
{
    SharedTicksWrite outcome;
    if (set.historyFolder.isEmpty())
        return outcome;
    // Fixed before the first write: later rounds keep what
    // changed here, not what was taken.
    const std::vector<bool> changed = changedHere(set);
    for (int writes = 0;; ++writes) {
        // Read back as written: no listing needed.
        if (writes > 0 && readTicksFor(set.historyFolder, {}, set.storedTicks).fit == TicksOnDisk::AsLast)
            break;
        const QStringList names = listedFileNames(set.historyFolder);
        const TicksOnDisk::Fit fit = takeFromDisk(set, changed, names, outcome.taken);
        if ((writes > 0 && fit == TicksOnDisk::AsLast) || writes == MaxTickWrites)
            break;
        NamedSelection ticks = ticksFor(set, names);
        outcome.written = writeSelectionMemory(set.historyFolder, selectionLines(ticks));
        if (!outcome.written)
            break;
        set.storedTicks = std::move(ticks);
        if (afterWrite)
            afterWrite();
    }
    sortOut(outcome.taken.elements);
    return outcome;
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
