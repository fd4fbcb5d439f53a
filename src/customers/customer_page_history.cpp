// The construction-history commands of the customer page: paging, the rename question of a
// changed history name, and deleting the history on show.
#include "customers/customer_files.h"
#include "customers/customer_folders.h"
#include "customers/customer_names.h"
#include "customers/customer_page.h"
#include "platform/error_box.h"
#include "program.h"
#include "services/file_helpers.h"
#include "services/program_identity.h"
#include "shell/main_window.h"

namespace customers {

using platform::dialogs::Answer;
using platform::dialogs::Buttons;
using platform::dialogs::Icon;

namespace texts {
constexpr int DeleteHistoryFirst = 553;
constexpr int DeleteHistorySecond = 554;
constexpr int RenameHistory = 588;
constexpr int HistoryDeleted = 677;
} // namespace texts

namespace {

// With 3 histories, page index 1 may go on to 2; from index 2 the next is 3, one past the last,
// allowed only while newPageOffered() says so; index 3 can go no further.
bool nextPageAllowed(const CustomerState& state)
{
    const int next = state.WorkHistoryCur + 1;
    if (next < state.WorkHistoryCount)
        return true;
    return next == state.WorkHistoryCount && state.newPageOffered();
}

} // namespace

void CustomerPage::CmdScl_Click(int index)
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmdScl_Click"), [&] {
        // Comes first because settling a changed name may save and reopen the customer, so the
        // page limits below must be tested on the state that leaves.
        settleHistoryName();
        auto& state = program_.customers;
        // Index 0 pages back and stops at the first page; any other index pages forward.
        if (index == 0 ? state.WorkHistoryCur <= 0 : !nextPageAllowed(state))
            return;
        askSaveFirst();
        // Must run before WorkHistoryCur changes: it takes the page on show into the records, and
        // the index still has to name that page.
        MeasDataMemoryMove();
        state.WorkHistoryCur += index == 0 ? -1 : 1;
        MeasDataPageChange();
        // The index counts from 0, the label from 1: index 0 shows "1".
        LblPage.setCaption(QString::number(state.WorkHistoryCur + 1));
    });
}

void CustomerPage::historyNameEntered() { program_.customers.WorkNameEdited = true; }

// The question waits for the next command: a box shown while the focus moves would swallow the
// click that moved it.
void CustomerPage::historyNameLeft()
{
    const auto& state = program_.customers;
    // Clamped because WorkHistoryCur is used here as an array index without a check that it lies
    // within the slots.
    const QString& stored = state.WorkHistoryList[std::size_t(std::clamp(state.WorkHistoryCur, 0, HistorySlots - 1))].Title;
    // A history without a stored title is new, so there is no earlier name to ask about.
    if (stored.isEmpty())
        return;
    // Typing the stored name back withdraws both the edit mark and a question still waiting from
    // an earlier change.
    if (TxtIn[11].Text() == stored) {
        program_.customers.WorkNameEdited = false;
        nameCheckPending_ = false;
        return;
    }
    nameCheckPending_ = true;
}

// Asks the question historyNameLeft left pending. Commands call it before their own work; No
// restores the stored title, while any other answer saves under the new name if the box was
// edited.
void CustomerPage::settleHistoryName()
{
    if (!nameCheckPending_)
        return;
    // Cleared before the box opens, so one pending change is asked about only once.
    nameCheckPending_ = false;
    auto& state = program_.customers;
    const QString& stored = state.WorkHistoryList[std::size_t(std::clamp(state.WorkHistoryCur, 0, HistorySlots - 1))].Title;
    // Compared afresh, since the text or the page may have changed between leaving the box and
    // this command.
    if (stored.isEmpty() || TxtIn[11].Text() == stored)
        return;
    if (platform::dialogs::ask(program_.dialogs(), program_.langText(texts::RenameHistory), services::ProgramTitle,
                               Buttons::YesNo, Icon::Question)
        == Answer::No) {
        TxtIn[11].setText(stored);
        return;
    }
    if (state.WorkNameEdited)
        CmdBtn0_Click(false);
    state.WorkNameEdited = false;
}

void CustomerPage::CmdDelete_Click()
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmdDelete_Click"), [&] {
        settleHistoryName();
        auto& state = program_.customers;
        // Both limits matter: a row must be selected below row 0, and the page index is used
        // unclamped on HistoryFolderNames next.
        if (state.UserGridRow <= 0 || state.WorkHistoryCur < 0 || state.WorkHistoryCur >= HistorySlots)
            return;
        const QString listed = state.HistoryFolderNames[std::size_t(state.WorkHistoryCur)];
        const QString folder = customerFolder();
        // The name must be a direct child of the customer folder, or the deletion could reach
        // outside it; a folder that FolderCheck does not find ends the command without a question.
        if (listed.isEmpty() || !isDirectChildName(listed) || services::FolderCheck(folder + u'/' + listed).isEmpty())
            return;
        // Both questions need a Yes; the first other answer leaves everything on disk as it was.
        for (int text : {texts::DeleteHistoryFirst, texts::DeleteHistorySecond})
            if (platform::dialogs::ask(program_.dialogs(), program_.langText(text), services::ProgramTitle,
                                       Buttons::YesNo, Icon::Question, 1)
                != Answer::Yes)
                return;
        // Copied before the list is rebuilt, so reselect gets this customer's identity whatever
        // happens to CurUser in between.
        const QString manageNo = state.CurUser.ManageNo;
        const QString name = state.CurUser.Name;
        const FolderResult result = deleteHistory(folder, listed, place().names);
        // Shown rather than raised: an exception would leave the lambda here and skip the rebuild
        // and reselection below.
        if (result != FolderResult::Done)
            platform::showErrorBox(program_.dialogs(), QStringLiteral("CmdDelete_Click"),
                                   platform::RuntimeError(platform::error::PathFileAccess,
                                                          platform::errorDescription(platform::error::PathFileAccess)
                                                              + QStringLiteral(": ") + folder + u'/' + listed));
        // The folders as they now are, whatever part of the deletion was done.
        UserListIni(true);
        reselect(manageNo, name);
        if (result == FolderResult::Done)
            platform::dialogs::inform(program_.dialogs(), program_.langText(texts::HistoryDeleted),
                                      services::ProgramTitle, Icon::Information);
    });
}

} // namespace customers
