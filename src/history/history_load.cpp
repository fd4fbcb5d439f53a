/*
 * Loads the measurements of one history folder into a MeasSet and works out its combined totals.
 * loadHistory empties the set, lists and reads the files, corrects the values and then restores
 * the stored ticks. DataViewTotalCalc later combines the ticked measurements and writes the totals
 * and the selection back to the folder. Ticks and element numbers count from 1, while the records
 * and paths count from 0.
 */
#include "history/history_load.h"

#include "history/combined_totals.h"
#include "history/corrections.h"
#include "history/history_folder.h"
#include "history/selection_memory.h"
#include "instrument/measurement_file.h"
#include "platform/sys/parallel.h"

#include <QFileInfo>

namespace history {

namespace {

void emptySet(MeasSet& set, const QString& folder)
{
    set.measurements.clear();
    set.combined = {};
    set.shownCombined = {};
    set.shown = Measured;
    set.HistoryFileList.clear();
    set.MeasCount = 0;
    // One slot even with no measurements, in keeping with the size of count + 1 used after a load.
    // TotalCalcHold is not touched here.
    set.MeasSel.assign(1, 0);
    set.MeasShow.assign(1, false);
    set.MeasCur = -1;
    set.MeasLayoutA = false;
    set.PmTempMissing = set.StcCoefMissing = set.IrrTempMissing = false;
    set.ArrayMissing = {};
    set.historyFolder = folder;
}

QString fileNameOf(const MeasSet& set, int element)
{
    // Element 1 is path 0. value() gives an empty string for an element out of range.
    return QFileInfo(set.HistoryFileList.value(element - 1)).fileName();
}

void restoreSelection(MeasSet& set)
{
    // Needs MeasShow and MeasSel at their final size. With nothing stored, they keep the cleared
    // state they came with.
    const auto stored = readSelectionMemory(set.historyFolder, set.MeasCount);
    if (!stored)
        return;
    for (std::size_t k = 0; k < stored->size() && k < set.MeasShow.size(); ++k) {
        set.MeasShow[k] = (*stored)[k];
        set.MeasSel[k] = (*stored)[k] ? 1 : 0;
    }
}

} // namespace

LoadProblems loadHistory(MeasSet& set, const QString& historyFolder, const customers::ArrayLayout& layout)
{
    emptySet(set, historyFolder);
    LoadProblems problems;
    if (historyFolder.isEmpty())
        return problems;
    const MeasurementFiles files = listMeasurementFiles(historyFolder);
    problems.leftOut = files.leftOut;
    problems.skipped = files.skipped;
    set.HistoryFileList = files.paths;
    set.MeasCount = std::int32_t(files.paths.size());
    if (set.MeasCount == 0)
        return problems;

    set.measurements.resize(std::size_t(set.MeasCount));
    std::vector<instrument::MeasFileContent> read(std::size_t(set.MeasCount));
    // Each pass writes just its own slot of `read`, so no lock is needed. Problems are gathered in
    // the serial loop below, which keeps their names in file order.
    platform::sys::parallelFor(set.MeasCount, [&](int i) {
        read[std::size_t(i)] = instrument::readMeasFile(files.paths[i], instrument::MeasVariant::History);
    });
    // Holds for the whole set: a single file that needs layout B turns it off.
    set.MeasLayoutA = true;
    for (int i = 0; i < set.MeasCount; ++i) {
        instrument::MeasFileContent& content = read[std::size_t(i)];
        if (content.error != instrument::MeasReadError::None)
            problems.unreadable << QFileInfo(files.paths[i]).fileName();
        if (content.needsLayoutB)
            set.MeasLayoutA = false;
        // Done for unreadable files too, so that record i stays the one of path i.
        set.measurements[std::size_t(i)].record = std::move(content.record);
    }
    // Works on the records in the set, so it has to follow the loop that moves them there.
    for (int element : MeasDataCorrect(set, layout))
        problems.outOfRange << fileNameOf(set, element);

    set.MeasSel.assign(std::size_t(set.MeasCount) + 1, 0);
    set.MeasShow.assign(std::size_t(set.MeasCount) + 1, false);
    restoreSelection(set);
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
    // While the hold is set, nothing is combined or written.
    if (set.TotalCalcHold)
        return outcome;
    outcome.ran = true;
    // Comes before the folder check, so a set whose folder has gone is still combined; just the
    // two files are left unwritten.
    combineSelected(set);
    // A history folder removed or renamed since the load is not written into, nor made again.
    if (set.historyFolder.isEmpty() || !QFileInfo(set.historyFolder).isDir())
        return outcome;
    const auto totals = combinedTotals(set);
    outcome.totalsFile = writeStoredTotals(set.historyFolder, {totals[0], totals[1], totals[2]});
    // Written even when the totals file could not be.
    outcome.selectionWritten = writeSelectionMemory(set.historyFolder, selectionInNameOrder(set));
    return outcome;
}

} // namespace history
