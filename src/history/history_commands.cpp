/*
 * Runs the load and the totals of a measurement set and turns what they return into messages.
 * LoadHistory passes the set to loadHistory and then goes through the problems by kind. TotalCalc
 * runs DataViewTotalCalc under a guard, shows faults of the totals file and the selection file,
 * and hands back the ticks listed in the outcome.
 */
#include "history/history_commands.h"

#include "history/core/history_folder.h"
#include "history/core/history_load.h"
#include "history/move_notice.h"
#include "platform/error_box.h"
#include "services/messages.h"
#include "services/program_basics.h"
#include "services/skipped_names.h"
#include "text/core/text_numbers.h"

namespace history {

namespace {

using platform::dialogs::Icon;

const QString TotalsProcedure = QStringLiteral("DataViewTotalCalc");

// The text comes first, then one name per line. An empty list shows nothing, so callers need no
// test of their own.
void reportNames(services::ProgramBasics& program, int text, const QStringList& names)
{
    if (!names.isEmpty())
        services::showText(program, text, Icon::Warning, u'\n' + names.join(u'\n'));
}

void reportFileError(services::ProgramBasics& program, int number, const QString& path)
{
    platform::showErrorBox(program.dialogs(), TotalsProcedure, platform::fileError(number, path));
}

} // namespace

void tellTicksUnfit(services::ProgramBasics& program, const QString& historyFolder)
{
    services::showTextAboutFile(program, texts::TicksDidNotFit, selectionFilePath(historyFolder));
}

void LoadHistory(services::ProgramBasics& program, MeasSet& set, const customers::ArrayLayout& layout,
                 const QString& historyFolder)
{
    // The set is filled by now; the messages below change nothing in it.
    const LoadProblems problems = loadHistory(set, historyFolder, layout);
    if (problems.leftOut > 0)
        services::showText(program, texts::FilesLeftOut, Icon::Warning);
    reportNames(program, texts::FilesUnreadable, problems.unreadable);
    reportNames(program, texts::ValuesOutOfRange, problems.outOfRange);
    reportNames(program, texts::CopiesSetAside, problems.setAside);
    services::tellSkippedNames(program, problems.skipped, historyFolder);
    tellUnfinishedMove(program, problems.unfinishedMove);
}

std::vector<int> TotalCalc(services::ProgramBasics& program, MeasSet& set)
{
    // Declared outside the guarded body so that it outlives it; it stays empty if
    // DataViewTotalCalc throws.
    std::vector<int> ticksTaken;
    platform::guarded(program.dialogs(), TotalsProcedure, [&] {
        TotalsOutcome outcome = DataViewTotalCalc(set);
        ticksTaken = std::move(outcome.ticksTaken);
        const QString& folder = set.historyFolder;
        // 0 means no fault to show for the totals file. The value is also kept for the comparison
        // with the selection file's fault further down.
        int shown = 0;
        switch (outcome.totalsFile) {
        case TotalsWrite::Written: break;
        case TotalsWrite::Missing: shown = platform::error::FileNotFound; break;
        case TotalsWrite::Unreadable:
        case TotalsWrite::TooLong: shown = platform::error::PathFileAccess; break;
        case TotalsWrite::WriteFailed: shown = outcome.totalsFault; break;
        }
        if (shown)
            reportFileError(program, shown, totalsFilePath(folder));
        // Same fault twice (a full disk): say it once.
        if (!outcome.selectionWritten && outcome.selectionFault != shown)
            reportFileError(program, outcome.selectionFault, selectionFilePath(folder));
        if (outcome.ticksUnfit)
            tellTicksUnfit(program, folder);
    });
    return ticksTaken;
}

} // namespace history
