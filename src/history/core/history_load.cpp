#include "history/core/history_load.h"

#include "history/core/combined_totals.h"
#include "history/core/corrections.h"
#include "history/core/history_folder.h"
#include "history/core/measurement_copies.h"
#include "history/core/move_finish.h"
#include "history/core/selection_memory.h"
#include "instrument/core/measurement_file.h"
#include "platform/files/file_fault.h"
#include "platform/sys/parallel.h"

#include <QFileInfo>

#include <utility>

namespace history {

namespace {

void emptySet(MeasSet& set, const QString& folder)
{
    set.measurements.clear();
    set.combined = {};
    set.shownCombined = {};
    set.shown = Measured;
    set.HistoryFileList.clear();
    set.HistoryFilesLeftOut = 0;
    set.MeasCount = 0;
    set.MeasSel.assign(1, 0);
    set.MeasShow.assign(1, false);
    set.MeasCur = -1;
    set.MeasLayoutA = true; // until a measurement read needs column set B
    set.PmTempMissing = set.StcCoefMissing = set.IrrTempMissing = false;
    set.ArrayMissing = {};
    set.ArrayValueUnread.reset();
    set.IrrTempMissingFirst = 0;
    set.ArrayMissingFirst = {};
    set.historyFolder = folder;
}

QString fileNameOf(const MeasSet& set, int element)
{
    return QFileInfo(set.HistoryFileList.value(element - 1)).fileName();
}

void restoreSelection(MeasSet& set, const std::optional<std::vector<bool>>& stored)
{
    if (!stored)
        return;
    for (std::size_t k = 0; k < stored->size() && k < set.MeasShow.size(); ++k) {
        set.MeasShow[k] = (*stored)[k];
        set.MeasSel[k] = (*stored)[k] ? 1 : 0;
    }
}

// The stored ticks of the files that stay (the totals row first): from a memory of every listed
// file, copies included, or of those that stay.
std::optional<std::vector<bool>> storedSelection(const QString& folder, int listed, const std::vector<int>& copies)
{
    if (copies.empty())
        return readSelectionMemory(folder, listed);
    if (auto staying = readSelectionMemory(folder, listed - int(copies.size())))
        return staying;
    auto all = readSelectionMemory(folder, listed);
    if (all)
        for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy)
            all->erase(all->begin() + 1 + *copy);
    return all;
}

// Sets the copies aside once the memory fits the files that stay; until then they stay in place,
// left out of the list all the same. Their names now.
QStringList setCopiesAsideOnceMemoryFits(const QString& folder, const QStringList& names,
                                         const std::vector<int>& copies, const std::optional<std::vector<bool>>& stored)
{
    if (!stored || writeSelectionMemory(folder, *stored))
        return setCopiesAside(folder, names, copies);
    QStringList kept;
    for (int copy : copies)
        kept << names[copy];
    return kept;
}

} // namespace

LoadProblems loadHistory(MeasSet& set, const QString& historyFolder, const customers::ArrayLayout& layout)
{
    // The measurements of the load before lend their room to this one's: a history's curves
    // take tens of megabytes, which the allocator would give back and the system fault in again.
    std::vector<Measurement> room = std::exchange(set.measurements, {});
    emptySet(set, historyFolder);
    LoadProblems problems;
    if (historyFolder.isEmpty())
        return problems;
    problems.unfinishedMove = finishMove(historyFolder);
    const MeasurementFiles files = listMeasurementFiles(historyFolder);
    problems.leftOut = set.HistoryFilesLeftOut = files.leftOut;
    problems.skipped = files.skipped;
    const int listed = int(files.paths.size());
    if (listed == 0)
        return problems;

    std::vector<instrument::MeasFileContent> read(static_cast<std::size_t>(listed));
    for (std::size_t i = 0; i < read.size() && i < room.size(); ++i)
        read[i].record = std::move(room[i].record);
    platform::sys::parallelFor(listed, [&](int i) {
        instrument::readMeasFileInto(read[std::size_t(i)], files.paths[i], instrument::MeasVariant::History);
    });
    QStringList names;
    std::vector<const instrument::MeasRecord*> records;
    for (int i = 0; i < listed; ++i) {
        names << QFileInfo(files.paths[i]).fileName();
        records.push_back(&read[std::size_t(i)].record);
    }
    const std::vector<int> copies = measurementCopies(names, records);
    const auto stored = storedSelection(historyFolder, listed, copies);
    if (!copies.empty())
        problems.setAside = setCopiesAsideOnceMemoryFits(historyFolder, names, copies, stored);

    // Every view of the measurements taken over is written again by MeasDataCorrect.
    room.resize(std::size_t(listed) - copies.size());
    for (int i = 0, copy = 0, element = 0; i < listed; ++i) {
        if (copy < int(copies.size()) && copies[std::size_t(copy)] == i) {
            ++copy;
            continue;
        }
        instrument::MeasFileContent& content = read[std::size_t(i)];
        if (content.error != instrument::MeasReadError::None)
            problems.unreadable << names[i];
        if (content.needsLayoutB)
            set.MeasLayoutA = false;
        set.HistoryFileList << files.paths[i];
        room[std::size_t(element++)].record = std::move(content.record);
    }
    set.measurements = std::move(room);
    set.MeasCount = std::int32_t(set.HistoryFileList.size());
    for (int element : MeasDataCorrect(set, layout))
        problems.outOfRange << fileNameOf(set, element);

    set.MeasSel.assign(std::size_t(set.MeasCount) + 1, 0);
    set.MeasShow.assign(std::size_t(set.MeasCount) + 1, false);
    restoreSelection(set, stored);
    return problems;
}

void showView(MeasSet& set, View view)
{
    set.shown = view;
    set.shownCombined = set.combined[std::size_t(view)];
}

TotalsOutcome DataViewTotalCalc(MeasSet& set)
{
    TotalsOutcome outcome;
    if (set.TotalCalcHold)
        return outcome;
    outcome.ran = true;
    combineSelected(set);
    // A history folder removed or renamed since the load is not written into, nor made again.
    if (set.historyFolder.isEmpty() || !QFileInfo(set.historyFolder).isDir())
        return outcome;
    const auto totals = combinedTotals(set);
    const TotalsWritten totalsFile = writeStoredTotals(set.historyFolder, {totals[0], totals[1], totals[2]});
    outcome.totalsFile = totalsFile.kind;
    outcome.totalsFault = totalsFile.cause.number();
    const platform::files::FileResult selection = writeSelectionMemory(set.historyFolder, selectionInNameOrder(set));
    outcome.selectionWritten = selection.ok();
    outcome.selectionFault = selection.number();
    return outcome;
}

} // namespace history
