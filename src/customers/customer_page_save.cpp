// The customer save: the checks, the customer folder following the number and name, the files
// written, the list rebuilt and the customer opened again on the page it was saved from.
#include "customers/customer_files.h"
#include "customers/customer_folders.h"
#include "customers/customer_page.h"
#include "customers/customer_save_checks.h"
#include "platform/error_box.h"
#include "platform/ui/form.h"
#include "program.h"
#include "services/message_window.h"
#include "services/messages.h"
#include "services/program_identity.h"
#include "shell/main_window.h"

namespace customers {

namespace texts {
constexpr int FolderInUse = 774;
} // namespace texts

void CustomerPage::askSaveFirst()
{
    // A reference, so clearing it below changes the program's own flag for this page.
    auto& edited = program_.shell.EditFlags[shell::PageCustomers];
    if (main_.SSTab.Tab() != shell::PageCustomers || !edited)
        return;
    // Cleared before asking, so after a No the same edits do not bring the question up again at
    // the next command.
    edited = false;
    if (services::askSaveQuestion(program_))
        CmdBtn0_Click(true);
}

// Moves or makes the customer folder for the name on the page; the refusal's text otherwise.
std::optional<int> CustomerPage::saveFolders(const QString& oldName, const QString& newName)
{
    const UserRecord& saved = program_.customers.CurUser;
    FolderResult result = FolderResult::Done;
    // With the key unchanged no folder has to move, so the disk is left alone.
    if (oldName == newName)
        return std::nullopt;
    // Either part being filled marks a customer saved before, whose folder is renamed. Only when
    // both are empty, as for a new customer, is a folder made.
    if (!saved.ManageNo.isEmpty() || !saved.Name.isEmpty())
        result = renameCustomerFolder(place().users(), oldName, newName);
    else
        result = createCustomerFolder(place().users(), newName);
    // An empty result means the save may go on; a number is the text to warn with. A missing old
    // folder is raised as an error instead, with its path.
    switch (result) {
    case FolderResult::Done: return std::nullopt;
    case FolderResult::Failed: return texts::FolderInUse;
    case FolderResult::Missing:
        platform::raiseError(platform::error::PathNotFound,
                             platform::errorDescription(platform::error::PathNotFound) + QStringLiteral(": ")
                                 + place().customer(oldName));
    default: return refusalText(result);
    }
}

bool CustomerPage::CmdBtn0_Click(bool OK_WINDOW)
{
    // The false is the result when the body throws, so callers see a failed save the same way as a
    // refused one.
    return platform::guarded(program_.dialogs(), QStringLiteral("CmdBtn0_Click"), false, [&] {
        auto& state = program_.customers;
        const QString manageNo = TxtIn[0].Text();
        const QString name = TxtIn[1].Text();
        const QString historyName = TxtIn[11].Text();
        if (const auto refusal = boxRefusal(manageNo, name, historyName))
            return warn(*refusal), false;
        const int page = std::clamp(state.WorkHistoryCur, 0, HistorySlots - 1);
        // Stored before the next check, because historyListRefusal judges the whole list and has
        // to see the new title in its slot.
        state.WorkHistoryList[std::size_t(page)].Title = historyName;
        // Number "12" and name "Sample" give the folder "12_Sample".
        const QString newName = manageNo + u'_' + name;
        if (const auto refusal = historyListRefusal(state.WorkHistoryList))
            return warn(*refusal), false;
        if (const auto refusal = pathRefusal(program_.shell.SaveFolder, newName, historyName))
            return warn(*refusal), false;

        // Read from CurUser, so it must come before CurUser is replaced below. A customer never
        // saved gives "_".
        const QString oldName = state.CurUser.ManageNo + u'_' + state.CurUser.Name;
        // The folder moves before any file is written, since UserDataSave is then given the new
        // name. The box, list and path checks stand above it so that their refusals leave the disk
        // untouched.
        if (const auto refusal = saveFolders(oldName, newName))
            return warn(*refusal), false;
        const bool keyChanged = oldName != newName;
        // The page on show and the boxes become the records written.
        MeasDataMemoryMove();
        UserRecord user;
        user.ManageNo = manageNo;
        user.Name = name;
        user.Kana = TxtIn[2].Text();
        user.SiteName = TxtIn[3].Text();
        user.PostCode = TxtIn[4].Text();
        user.Address = TxtIn[5].Text();
        user.Tel1 = TxtIn[6].Text();
        user.Tel2 = TxtIn[7].Text();
        user.Mail = TxtIn[8].Text();
        user.RegDate = TxtIn[9].Text();
        user.Memo = TxtIn[10].Text();
        // Replaced whole, and only after saveFolders, which reads the old number and name from it
        // to choose between renaming and making.
        state.CurUser = user;
        if (const auto refusal = UserDataSave(state, place(), newName, keyChanged))
            return warn(refusal->text, refusal->subject), false;

        // Reached only when the files were written; a refusal returns earlier and leaves both
        // flags as they were. The pending name question goes too, as the title in the box is now
        // the stored one.
        program_.shell.EditFlags[shell::PageCustomers] = false;
        nameCheckPending_ = false;
        // Held in a local because reopening loads the customer anew, and the user should stay on
        // the page saved from.
        const int keptPage = state.WorkHistoryCur;
        reopen(manageNo, name, keptPage);
        // askSaveFirst passes true and shows the message; settleHistoryName passes false and saves
        // quietly.
        if (OK_WINDOW) {
            program_.shell.MessText = QStringLiteral("Save OK");
            program_.windows.FrmMessWindow->Show(&main_);
        }
        return true;
    });
}

} // namespace customers
