#include "history/history_commands.h"

#include "history/history_folder.h"
#include "history/history_load.h"
#include "platform/error_box.h"
#include "program.h"
#include "services/messages.h"
#include "services/skipped_names.h"
#include "text/text_numbers.h"

namespace history {

namespace {

using platform::dialogs::Icon;

const QString TotalsProcedure = QStringLiteral("DataViewTotalCalc");

void reportNames(Program& program, int text, const QStringList& names)
{
    if (!names.isEmpty())
        services::showText(program, text, Icon::Warning, u'\n' + names.join(u'\n'));
}

void reportFileError(Program& program, int number, const QString& path)
{
    platform::showErrorBox(program.dialogs(), TotalsProcedure, platform::fileError(number, path));
}

} // namespace

void LoadHistory(Program& program, const QString& historyFolder)
{
    const LoadProblems problems = loadHistory(program.history, historyFolder, program.customers.CurArray);
    if (problems.leftOut > 0)
        services::showText(program, texts::FilesLeftOut, Icon::Warning);
    reportNames(program, texts::FilesUnreadable, problems.unreadable);
    reportNames(program, texts::ValuesOutOfRange, problems.outOfRange);
    reportNames(program, texts::CopiesSetAside, problems.setAside);
    services::tellSkippedNames(program, problems.skipped, historyFolder);
}

void TotalCalc(Program& program)
{
    platform::guarded(program.dialogs(), TotalsProcedure, [&] {
        const TotalsOutcome outcome = DataViewTotalCalc(program.history);
        const QString& folder = program.history.historyFolder;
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
        // The selection file failing for the same cause (a full disk fails both) says nothing new.
        if (!outcome.selectionWritten && outcome.selectionFault != shown)
            reportFileError(program, outcome.selectionFault, selectionFilePath(folder));
    });
}

} // namespace history
