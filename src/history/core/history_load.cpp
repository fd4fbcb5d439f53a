/*
 * Loads a history folder into a MeasSet, switches the view it shows and runs its totals. A load
 * empties the set, settles the folder, reads the files, leaves out second files of a measurement,
 * corrects the values and then restores the ticks; the totals wait for DataViewTotalCalc. The
 * MeasSet is the shared state: HistoryFileList and the measurements count from 0, while MeasSel
 * and MeasShow keep element 0 for the totals row, so file n sits at n + 1 there. The selection
 * memory has the same leading row, which is why its length has to match the files listed.
 */
#include "history/core/history_load.h"

#include "history/core/combined_totals.h"
#include "history/core/corrections.h"
#include "history/core/history_folder.h"
#include "history/core/measurement_copies.h"
#include "history/core/move_finish.h"
#include "history/core/selection_memory.h"
#include "history/core/settled_reading.h"
#include "history/core/shared_selection.h"
#include "instrument/core/measurement_file.h"
#include "platform/files/file_fault.h"

#include <QFileInfo>

#include <algorithm>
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
    // One entry stays even without files, because element 0 is the totals row.
    set.MeasSel.assign(1, 0);
    set.MeasShow.assign(1, false);
    set.storedTicks = {};
    set.MeasCur = -1;
    set.MeasLayoutA = true; // until a measurement read needs column set B
    set.PmTempMissing = set.StcCoefMissing = set.IrrTempMissing = false;
    set.ArrayMissing = {};
    set.ArrayValueUnread.reset();
    set.IrrTempMissingFirst = 0;
    set.ArrayMissingFirst = {};
    set.historyFolder = folder;
}

// Elements count from 1 here: element 3 is list entry 2. An element outside the list gives an
// empty name.
QString fileNameOf(const MeasSet& set, int element)
{
    return QFileInfo(set.HistoryFileList.value(element - 1)).fileName();
}

// MeasShow and MeasSel must already have their final size, since the loop stops at the shorter of
// memory and MeasShow. With nothing stored, the ticks stay as they are.
void restoreSelection(MeasSet& set, const std::optional<std::vector<bool>>& stored)
{
    if (!stored)
        return;
    for (std::size_t k = 0; k < stored->size() && k < set.MeasShow.size(); ++k) {
        set.MeasShow[k] = (*stored)[k];
        set.MeasSel[k] = (*stored)[k] ? 1 : 0;
    }
}

// The memory as read; nothing restored: the ticks as set.
void rememberStoredTicks(MeasSet& set, const std::optional<std::vector<bool>>& stored)
{
    set.storedTicks = stored ? namedSelection(set, *stored) : namedSelection(set);
}

// Stored ticks of the files that stay (totals row first),
// from a memory of every listed file or of those that stay.
std::optional<std::vector<bool>> storedSelection(const QString& folder, int listed, const std::vector<int>& copies)
{
    if (copies.empty())
        return readSelectionMemory(folder, listed);
    // The shorter memory is tried first: with 5 files listed and 1 copy, a memory for 4 files is
    // taken as it stands, and only then is one for 5 read and cut down.
    if (auto staying = readSelectionMemory(folder, listed - int(copies.size())))
        return staying;
    auto all = readSelectionMemory(folder, listed);
    // Erased from the highest place down, so the places still to come stay valid; the 1 skips the
    // totals row. Copies {1, 3} erase entries 4 and then 2.
    if (all)
        for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy)
            all->erase(all->begin() + 1 + *copy);
    return all;
}

// Files the memory lists: those taken, plus their second
// names while a cut rename stands; `copies` are their places.
struct Remembered {
    // File numbers of the reading, ascending.
    std::vector<int> files;
    // Places within `files`, not file numbers, ascending.
    std::vector<int> copies;
};
// Both taken and the copy numbers have to be ascending for the binary searches. With taken {0, 2}
// and file 1 a copy of file 0, files becomes {0, 1, 2} and copies {1}.
Remembered rememberedFiles(const SettledReading& reading)
{
    Remembered remembered{reading.taken, {}};
    std::vector<int> secondNames;
    for (const MeasurementCopy& pair : reading.copies) {
        // A copy whose kept file was not taken has no place in the memory, so it is not counted.
        if (std::binary_search(reading.taken.begin(), reading.taken.end(), pair.kept)) {
            remembered.files.push_back(pair.copy);
            secondNames.push_back(pair.copy);
        }
    }
    std::sort(remembered.files.begin(), remembered.files.end());
    for (std::size_t k = 0; k < remembered.files.size(); ++k)
        if (std::binary_search(secondNames.begin(), secondNames.end(), remembered.files[k]))
            remembered.copies.push_back(int(k));
    return remembered;
}

// Copies go aside only once the memory fits those that stay
// (until then unlisted in place). Their names now.
QStringList setCopiesAsideOnceMemoryFits(const QString& folder, const QStringList& names,
                                         const std::vector<int>& copies, const std::optional<std::vector<bool>>& stored)
{
    // The order matters: if the load stops after this write, the next one finds a memory that fits
    // the staying files, whether or not the copies have moved. Without stored ticks there is
    // nothing to fit.
    if (!stored || writeSelectionMemory(folder, *stored))
        return setCopiesAside(folder, names, copies);
    // The memory could not be written, so the copies stay put and are reported under their present
    // names.
    QStringList kept;
    for (int copy : copies)
        kept << names[copy];
    return kept;
}

} // namespace

LoadProblems loadHistory(MeasSet& set, const QString& historyFolder, const customers::ArrayLayout& layout)
{
    // Reuse the last load's room: tens of MB of curves would
    // otherwise be freed and faulted in again.
    std::vector<Measurement> room = std::exchange(set.measurements, {});
    emptySet(set, historyFolder);
    LoadProblems problems;
    if (historyFolder.isEmpty())
        return problems;
    // Has to come before the reading, since finishing a move can change which files the folder
    // holds.
    problems.unfinishedMove = finishMove(historyFolder);
    SettledReading files = readSettled(historyFolder, room);
    const Remembered remembered = rememberedFiles(files);
    // Read before any copy goes aside, because the lengths tried still count the copies.
    const auto stored = storedSelection(historyFolder, int(remembered.files.size()), remembered.copies);
    problems.leftOut = set.HistoryFilesLeftOut = files.leftOut;
    problems.skipped = std::move(files.skipped);
    if (files.taken.empty()) {
        rememberStoredTicks(set, stored);
        return problems;
    }
    std::vector<int> copies;
    for (const MeasurementCopy& pair : files.copies)
        copies.push_back(pair.copy);
    if (!copies.empty())
        problems.setAside = setCopiesAsideOnceMemoryFits(historyFolder, files.names, copies, stored);

    // MeasDataCorrect rewrites all views of reused entries.
    room.resize(files.taken.size());
    // `element` counts the files taken, while `i` points into everything listed: with taken {0,
    // 2}, element 1 reads file 2.
    for (std::size_t element = 0; element < files.taken.size(); ++element) {
        const int i = files.taken[element];
        instrument::MeasFileContent& content = files.content(i);
        // An unreadable file still gets its entry, which keeps list, measurements and stored ticks
        // in step.
        if (content.error != instrument::MeasReadError::None)
            problems.unreadable << files.names[i];
        // One such file is enough to switch the whole set.
        if (content.needsLayoutB)
            set.MeasLayoutA = false;
        set.HistoryFileList << files.paths[i];
        room[element].record = std::move(content.record);
    }
    set.measurements = std::move(room);
    set.MeasCount = std::int32_t(set.HistoryFileList.size());
    for (int element : MeasDataCorrect(set, layout))
        problems.outOfRange << fileNameOf(set, element);

    // Three files need four entries. This must precede restoreSelection, which does not grow them.
    set.MeasSel.assign(std::size_t(set.MeasCount) + 1, 0);
    set.MeasShow.assign(std::size_t(set.MeasCount) + 1, false);
    restoreSelection(set, stored);
    rememberStoredTicks(set, stored);
    return problems;
}

// The view's numeric value is its index in `combined`, so the order of the View values and of that
// array must agree.
void showView(MeasSet& set, View view)
{
    set.shown = view;
    set.shownCombined = set.combined[std::size_t(view)];
}

TotalsOutcome DataViewTotalCalc(MeasSet& set, const std::function<void()>& afterTicksWritten)
{
    TotalsOutcome outcome;
    // The outcome's defaults read as success, so `ran` has to be looked at first.
    if (set.TotalCalcHold)
        return outcome;
    outcome.ran = true;
    // Folder gone since the load: neither write nor remake it.
    const bool folderStands = !set.historyFolder.isEmpty() && QFileInfo(set.historyFolder).isDir();
    // Ticks first: the totals count what the other program
    // ticked meanwhile too.
    if (folderStands) {
        SharedTicksWrite ticks = writeSharedTicks(set, afterTicksWritten);
        outcome.ticksTaken = std::move(ticks.taken.elements);
        outcome.ticksUnfit = ticks.taken.unfit;
        outcome.selectionWritten = ticks.written.ok();
        outcome.selectionFault = ticks.written.number();
    }
    // Runs without a folder too, so the totals in memory follow the ticks even when nothing can be
    // written.
    combineSelected(set);
    if (!folderStands)
        return outcome;
    // The first three totals are taken as Pm, Voc and Isc, the order of StoredTotals.
    const auto totals = combinedTotals(set);
    const TotalsWritten totalsFile = writeStoredTotals(set.historyFolder, {totals[0], totals[1], totals[2]});
    outcome.totalsFile = totalsFile.kind;
    outcome.totalsFault = totalsFile.cause.number();
    return outcome;
}

} // namespace history
