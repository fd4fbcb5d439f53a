// Deleting the ticked measurement files.
#include "history/ui/data_view_page.h"

#include "history/core/shared_selection.h"
#include "history/file_deletion.h"
#include "history/history_commands.h"
#include "platform/dialogs/dialogs.h"
#include "platform/error_box.h"
#include "program.h"
#include "services/core/program_identity.h"
#include "text/core/text_numbers.h"

#include <QFileInfo>

namespace history {

using namespace platform::ui;

using platform::dialogs::Icon;

void DataViewPage::CmdDataControl_Click(int index)
{
    if (index != DeleteTicked)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("CmdDataControl_Click"), [&] {
        MeasSet& set = program_.history;
        const bool anyTicked = std::any_of(set.MeasSel.begin() + 1, set.MeasSel.end(), [](auto mark) { return mark == 1; });
        MfgMeasList.SetFocus();
        const QString folder = set.historyFolder;
        if (!anyTicked || folder.isEmpty() || !QFileInfo(folder).isDir())
            return;
        if (platform::dialogs::ask(program_.dialogs(), program_.langText(texts::DeleteMeasurementsQuestion),
                                   services::ProgramTitle, platform::dialogs::Buttons::YesNo, Icon::Warning, 1)
            != platform::dialogs::Answer::Yes)
            return;
        // Loaded paths, never names built from cells.
        QStringList ticked;
        for (int element = 1; element <= set.MeasCount; ++element)
            if (set.MeasSel[std::size_t(element)] == 1)
                ticked << set.HistoryFileList.value(element - 1);
        // Kept too; the reload shows them.
        const bool unfit = takeOthersTicks(set).unfit;
        MfgMeasList.setVisible(false);
        const Deletion deletion = deleteFiles(ticked);
        MfgMeasList.setVisible(true);
        // Ticks are kept by position: always rewrite them.
        (void)writeSharedTicks(set); // a loss only drops ticks
        if (unfit)
            tellTicksUnfit(program_, folder);
        // Even after a partial failure.
        loadHistoryFolder(folder);
        // An empty load runs no totals; stale ones would
        // show on the customer page.
        if (program_.history.MeasCount == 0)
            DataViewTotalCalc();
        reportDeletion(program_, deletion, QStringLiteral("CmdDataControl_Click"));
    });
}

} // namespace history
