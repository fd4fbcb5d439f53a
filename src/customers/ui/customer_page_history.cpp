// History commands: paging, renaming, deleting.
#include "customers/customer_files.h"
#include "customers/core/customer_folders.h"
#include "customers/core/customer_names.h"
#include "customers/ui/customer_page.h"
#include "platform/error_box.h"
#include "program.h"
#include "services/file_helpers.h"
#include "services/core/program_identity.h"
#include "services/main_frame.h"
#include "services/messages.h"
#include "text/core/text_numbers.h"

#include <algorithm>

namespace customers {

using platform::dialogs::Answer;
using platform::dialogs::Buttons;
using platform::dialogs::Icon;

namespace {

// Pages count from 0. With 3 histories, page 1 may go on to 2; from page 2 the next is 3, equal to
// the count, which is allowed only while a new page is offered. From 3 there is no further step.
bool nextPageAllowed(const CustomerState& state)
{
    const int next = state.WorkHistoryCur + 1;
    if (next < state.WorkHistoryCount)
        return true;
    return next == state.WorkHistoryCount && state.newPageOffered();
}

int deletionErrorNumber(const FolderOutcome& result)
{
    // There is no default, so a compiler can point out a result added later. BadName and Exists
    // leave the switch and get the general access error below.
    switch (result.kind) {
    case FolderResult::Done: return 0;
    case FolderResult::Missing: return platform::error::PathNotFound;
    case FolderResult::Failed: return result.cause.number();
    case FolderResult::BadName:
    case FolderResult::Exists: break;
    }
    return platform::error::PathFileAccess;
}

} // namespace

void CustomerPage::CmdScl_Click(int index)
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmdScl_Click"), [&] {
        // The name is settled first, even if the page then cannot turn, because a failed save must
        // keep the user on the history being renamed.
        if (!settleHistoryName())
            return;
        auto& state = program_.customers;
        if (index == PreviousPage ? state.WorkHistoryCur <= 0 : !nextPageAllowed(state))
            return;
        // History edits may wait in memory; customer fields
        // cannot, so No restores them.
        if (!askSaveFirst([this] { showCustomerFields(program_.customers.CurUser); }))
            return;
        // Stored under the old index, then the index moves, then the new page is shown. Any other
        // order would write these texts into the wrong slot or show the old page again.
        MeasDataMemoryMove();
        state.WorkHistoryCur += index == PreviousPage ? -1 : 1;
        MeasDataPageChange();
        showPageNumbers();
    });
}

// On a new fourth page with a pageCount() of 3, both labels read 4, as the total is never below
// the page shown.
void CustomerPage::showPageNumbers()
{
    const auto& state = program_.customers;
    LblPage.setCaption(QString::number(state.WorkHistoryCur + 1));
    // A new history's page counts, even alone, and while
    // its text awaits the save, seen from any page.
    LblTotalPage.setCaption(QString::number(std::max(state.pageCount(), state.WorkHistoryCur + 1)));
}

void CustomerPage::historyNameEntered() { program_.customers.WorkNameEdited = true; }

void CustomerPage::historyNameLeft()
{
    platform::guarded(program_.dialogs(), QStringLiteral("TxtIn_LostFocus"), [&] {
        if (renamableName_.isEmpty())
            return;
        // Typing the old name back counts as no change and drops the mark; anything else goes to
        // the question.
        if (TxtIn[HistoryNameBox].Text() == renamableName_)
            program_.customers.WorkNameEdited = false;
        else
            settleHistoryName();
    });
}

// Not against memory: another page may have read
// another customer in since.
bool CustomerPage::settleHistoryName()
{
    auto& state = program_.customers;
    const QString shown = renamableName_;
    if (shown.isEmpty() || TxtIn[HistoryNameBox].Text() == shown)
        return true;
    if (platform::dialogs::ask(program_.dialogs(), program_.langText(texts::RenameHistory), services::ProgramTitle,
                               Buttons::YesNo, Icon::Question)
        == Answer::No) {
        // No puts the stored name back and counts as settled, so the calling command carries on.
        TxtIn[HistoryNameBox].setText(shown);
        return true;
    }
    if (state.WorkNameEdited && !CmdBtn0_Click(false)) {
        program_.shell.EditFlags[shell::PageCustomers] = true; // the name is still an unsaved edit
        return false;
    }
    state.WorkNameEdited = false;
    return true;
}

// By its folder as read; empty for the new page.
QString CustomerPage::historyToDelete() const
{
    const auto& state = program_.customers;
    // Row 0 is the list's heading, so a row of 0 or less means no customer is chosen.
    if (state.UserGridRow <= 0 || state.WorkHistoryCur < 0 || state.WorkHistoryCur >= HistorySlots)
        return {};
    const QString listed = state.HistoryFolderNames[std::size_t(state.WorkHistoryCur)];
    // The name must be a direct child and its folder must exist, since the path built from it is
    // the one that gets deleted.
    if (listed.isEmpty() || !isDirectChildName(listed) || services::FolderCheck(customerFolder() + u'/' + listed).isEmpty())
        return {};
    return listed;
}

void CustomerPage::CmdDelete_Click()
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmdDelete_Click"), [&] {
        if (!settleHistoryName() || historyToDelete().isEmpty())
            return;
        // Offered first: the deletion rereads the customer.
        if (!offerSaveBeforeLeaving())
            return;
        // Looked up again because the save just offered may have renamed the history or changed
        // its folder.
        const QString listed = historyToDelete();
        if (listed.isEmpty())
            return;
        auto& state = program_.customers;
        const QString folder = customerFolder();
        if (!services::askBeforeDeleting(program_, {texts::DeleteHistoryFirst, texts::DeleteHistorySecond},
                                         folder + u'/' + listed))
            return;
        // Copied before the list is rebuilt, so reselect() still has the folder to look for
        // whatever relisting does to the current customer.
        const QString customer = state.CurUserFolder;
        const FolderOutcome result = deleteHistory(folder, listed, place().names);
        const int fault = deletionErrorNumber(result);
        if (result != FolderResult::Done)
            platform::showErrorBox(program_.dialogs(), QStringLiteral("CmdDelete_Click"),
                                   platform::fileError(fault, folder + u'/' + listed));
        // Relist, however much of the deletion was done.
        UserListIni(true);
        reselect(customer);
        // Told only on full success and after the page is up to date; a failure has already shown
        // its own box.
        if (result == FolderResult::Done)
            platform::dialogs::inform(program_.dialogs(), program_.langText(texts::DataDeleted),
                                      services::ProgramTitle, Icon::Information);
    });
}

} // namespace customers
