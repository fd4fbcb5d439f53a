// Moving or deleting the ticked received files.
#include "received/ui/received_page.h"

#include "customers/customer_files.h"
#include "customers/ui/customer_page.h"
#include "customers/core/customer_tree.h"
#include "history/file_deletion.h"
#include "history/move_notice.h"
#include "history/core/history_folder.h"
#include "instrument/core/data_folders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/error_box.h"
#include "program.h"
#include "received/core/move_to_history.h"
#include "received/core/point_names.h"
#include "services/messages.h"
#include "services/core/program_identity.h"
#include "services/main_frame.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QFileInfo>

namespace received {

using platform::dialogs::Answer;
using platform::dialogs::Buttons;
using platform::dialogs::Icon;

namespace {

// Moves the ticked received files into the chosen history folder, or deletes them, after a Yes/No
// question. Both work on program_.received as the last ForwardDataView loaded it, hide the list
// during the file work and reload it afterwards. Most results are told only after that reload, so
// the list behind a message already shows what is left. A move with no failure and nothing
// unfinished ends on the customer page.
const QString ProcedureName = QStringLiteral("CmdDataControl_Click");

void showFileError(Program& program, int number, const QString& path)
{
    platform::showErrorBox(program.dialogs(), ProcedureName,
                           platform::fileError(number, path));
}

// The first missing folder on the way; else empty.
QString vanishedFolder(const customers::CustomerPlace& place, const QString& customer,
                       const std::optional<QString>& history, const platform::ui::ComboBox& histories)
{
    // Outermost folder first: with the data folder itself gone, that one is named and not the
    // customer folder below it.
    for (const QString& folder : {place.SaveFolder, customer})
        if (!QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    // No folder matched the choice, so the path it would have is put together for the message.
    // Folder numbers start at 1 and list positions at 0: the first entry, ListIndex 0, asks for
    // the name with number 1.
    if (!history)
        return customer + u'/' + customers::historyFolderName(histories.ListIndex() + 1, histories.Text());
    return QFileInfo(*history).isDir() ? QString() : *history;
}

} // namespace

void ReceivedPage::CmdDataControl_Click(int index)
{
    platform::guarded(program_.dialogs(), ProcedureName, [&] {
        if (index == MoveToHistory)
            moveTicked();
        else if (index == DeleteTicked)
            deleteTicked();
    });
}

int ReceivedPage::tickedCount() const
{
    const ReceivedSet& set = program_.received;
    // Entries past ForwardCount belong to no record and are left out: with ForwardSel 1, 0, 1, 1
    // and ForwardCount 3 the result is 2.
    return int(std::count(set.ForwardSel.begin(), set.ForwardSel.begin() + set.ForwardCount, 1));
}

void ReceivedPage::moveTicked()
{
    const int ticked = tickedCount();
    MfgForwardList.SetFocus();
    if (ticked == 0)
        return;
    platform::ui::ComboBox& histories = CmbHistorySel[PageChoice];
    // The history's position and name and the customer's folder all go into the path below, so the
    // move stops here if one of them is lacking.
    if (histories.ListIndex() < 0 || histories.Text().isEmpty() || customerChoice_->folder().isEmpty())
        return services::showText(program_, texts::NoHistoryChosen, Icon::Warning);
    if (platform::dialogs::ask(program_.dialogs(), program_.langText(texts::MoveQuestion), services::ProgramTitle,
                               Buttons::YesNo, Icon::Question, 1)
        != Answer::Yes)
        return;
    const customers::CustomerPlace place{program_.shell.SaveFolder, customers::TreeNames::fromTexts(program_.lang)};
    const QString customer = place.customer(customerChoice_->folder());
    const std::optional<QString> folder = history::findHistoryFolder(customer, histories.ListIndex(), histories.Text());
    // A folder gone since listing is named, not remade.
    if (const QString gone = vanishedFolder(place, customer, folder, histories); !gone.isEmpty())
        return showFileError(program_, platform::error::PathNotFound, gone);
    // The folder has a value here: for an unmatched history vanishedFolder returns a path that is
    // not empty, and the method has already left. The whole batch is measured before the first
    // file moves, so a full history refuses it as a whole.
    if (moveWouldOverfill(*folder, ticked))
        return services::showText(program_, texts::HistoryFull, Icon::Warning);

    MfgForwardList.setVisible(false);
    const MoveOutcome outcome = received::moveTicked(program_.received, *folder, program_.lang.LangText);
    MfgForwardList.setVisible(true);
    // Even after a partial failure. What the rebuild
    // still leaves undone is told here, once.
    ForwardDataView(UnfinishedMoves::ToldAlready);
    // Kept because it is needed twice: for the message now and for the decision at the end whether
    // to leave this page.
    const bool failed = !outcome.failed.path.isEmpty();
    if (failed)
        history::showMoveRefused(program_, ProcedureName, outcome.failed);
    history::tellUnfinishedMove(program_, outcome.unfinished);
    if (!outcome.passedOver.isEmpty())
        services::showText(program_, texts::NotMovedVanished, Icon::Information, u'\n' + outcome.passedOver.join(u'\n'));
    if (!outcome.unreadable.isEmpty())
        services::showText(program_, texts::NotMovedUnreadable, Icon::Warning, u'\n' + outcome.unreadable.join(u'\n'));
    // Files passed over or unreadable do not hold the user here; only a failed or unfinished move
    // does.
    if (!failed && outcome.unfinished.empty())
        showCustomerPage();
}

// On the customer and history page it had open.
void ReceivedPage::showCustomerPage()
{
    customers::CustomerState& state = program_.customers;
    // Read before the tab changes, so that reopen gets the page number as it stood before the
    // switch.
    const int keptPage = state.WorkHistoryCur;
    main_.SSTab.setTab(shell::PageCustomers);
    main_.customerPage().reopen(state.CurUserFolder, keptPage);
}

void ReceivedPage::deleteTicked()
{
    const ReceivedSet& set = program_.received;
    MfgForwardList.SetFocus();
    if (tickedCount() == 0)
        return;
    if (platform::dialogs::ask(program_.dialogs(), program_.langText(texts::DeleteReceivedQuestion),
                               services::ProgramTitle, Buttons::YesNo, Icon::Warning, 1)
        != Answer::Yes)
        return;
    // Loaded paths, never names built from cells.
    QStringList paths;
    // Gathered before the reload below, which fills the set anew; after it the same record number
    // may mean another file.
    for (int record = 0; record < set.ForwardCount; ++record)
        if (set.ticked(record))
            paths << set.ForwardFile[record];
    MfgForwardList.setVisible(false);
    const history::Deletion deletion = history::deleteFiles(paths);
    // Silent, as after a move: entries for gone files.
    (void)dropVanishedPointNames(instrument::forwardDataFolder(program_.shell.SaveFolder));
    MfgForwardList.setVisible(true);
    // Called with the default, unlike after a move: no move has just reported here, so unfinished
    // ones found by the reload are told.
    ForwardDataView();
    history::reportDeletion(program_, deletion, ProcedureName);
}

} // namespace received
