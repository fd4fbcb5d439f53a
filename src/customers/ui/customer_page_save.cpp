// The customer save; the folder follows number and name.
#include "customers/catalogue_link.h"
#include "customers/customer_files.h"
#include "customers/core/customer_folders.h"
#include "customers/core/customer_formats.h"
#include "customers/other_versions.h"
#include "customers/ui/customer_page.h"
#include "customers/core/customer_save_checks.h"
#include "platform/error_box.h"
#include "platform/ui/form.h"
#include "program.h"
#include "services/messages.h"
#include "services/core/program_identity.h"
#include "services/main_frame.h"
#include "services/ui/message_window.h"
#include "text/core/text_numbers.h"

#include <QDir>

namespace customers {

// True means the caller may go on: the user declined, or the save went through.
bool CustomerPage::offerSave() { return !services::askSaveQuestion(program_) || saveAfterYes(); }

bool CustomerPage::saveAfterYes()
{
    if (CmdBtn0_Click(true))
        return true;
    // askSaveFirst has cleared the mark before asking, so a refused save has to set it again or
    // the edits would pass for saved.
    program_.shell.EditFlags[shell::PageCustomers] = true;
    return false;
}

// Both are needed: histories can be waiting while the edit flag is down.
bool CustomerPage::holdsUnsavedWork() const
{
    return program_.shell.EditFlags[shell::PageCustomers] || program_.customers.historiesWaiting();
}

// Unlike askSaveFirst it has a Cancel answer and also counts waiting histories. True lets the
// caller leave the customer, false keeps the page.
bool CustomerPage::offerSaveBeforeLeaving()
{
    auto& edited = program_.shell.EditFlags[shell::PageCustomers];
    if (!holdsUnsavedWork())
        return true;
    // The flag is down while the question is open. No leaves it down, which drops the edits.
    const bool wasEdited = std::exchange(edited, false);
    const auto answer = platform::dialogs::ask(program_.dialogs(), program_.langText(texts::SaveQuestion),
                                               services::ProgramTitle, platform::dialogs::Buttons::YesNoCancel,
                                               platform::dialogs::Icon::Question);
    if (answer == platform::dialogs::Answer::No)
        return true;
    if (answer == platform::dialogs::Answer::Yes && CmdBtn0_Click(true))
        return true;
    // Cancel or a refused save: nothing is lost.
    edited = wasEdited || answer == platform::dialogs::Answer::Yes;
    return false;
}

// Asks only on the customer tab and only for the edit flag. On No it runs the optional callback
// and lets the caller go on, so false comes only from a save that did not succeed.
bool CustomerPage::askSaveFirst(const std::function<void()>& declined)
{
    auto& edited = program_.shell.EditFlags[shell::PageCustomers];
    if (main_.SSTab.Tab() != shell::PageCustomers || !edited)
        return true;
    edited = false;
    if (services::askSaveQuestion(program_))
        return saveAfterYes();
    if (declined)
        declined();
    return true;
}

// Gives each file an indented path, headed by a description if its kind is known. A slot of 0 or
// more is a history; one whose title is now blank goes by the title it was read with.
QString CustomerPage::changedFileList(const std::vector<ChangedFile>& files) const
{
    const auto& state = program_.customers;
    QStringList lines;
    for (const ChangedFile& file : files) {
        if (file.slot >= 0) {
            const auto slot = std::size_t(file.slot);
            const QString& title = state.WorkHistoryList[slot].Title;
            lines << program_.langText(texts::ChangedHistory)
                         .arg(title.isEmpty() ? state.ReadHistoryList[slot].Title : title);
        } else if (file.fileName == formats::UserDataFile) {
            lines << program_.langText(texts::ChangedCustomerDetails);
        } else if (file.fileName == formats::MakerDataFile) {
            lines << program_.langText(texts::ChangedArrayLayout);
        }
        lines << QStringLiteral("    ") + QDir::toNativeSeparators(file.path);
    }
    return lines.join(u'\n');
}

// Nothing was written: the user picks whose version stays.
bool CustomerPage::settleChangedFiles(const Refusal& refusal)
{
    const QString question = program_.langText(texts::ChangedByOtherProgram) + u'\n'
                             + changedFileList(refusal.changedFiles) + QStringLiteral("\n\n")
                             + program_.langText(texts::ChangedFileChoice);
    auto& state = program_.customers;
    if (platform::dialogs::ask(program_.dialogs(), question, services::ProgramTitle, platform::dialogs::Buttons::YesNo,
                               platform::dialogs::Icon::Warning)
        == platform::dialogs::Answer::No) {
        // Cleared before reopen, whose click would otherwise ask to save the very edits being
        // dropped. The false result keeps setPictureReference from writing again.
        program_.shell.EditFlags[shell::PageCustomers] = false;
        reopen(state.CurUserFolder, state.WorkHistoryCur);
        return false;
    }
    // The page's typing is what this user changed.
    MeasDataMemoryMove();
    UserRecord typed = userOnPage();
    // Works on the typing gathered just above, and only then is the page filled again; in the
    // other order the old fields would replace it. Nothing is written here: the user saves again,
    // and setPictureReference repeats its own write.
    takeOtherVersions(state, place(), refusal.changedFiles, typed);
    showCustomerFields(typed);
    LblModulePmMax.setCaption(state.CurArray.PmMaxText);
    main_.catalogueLink().refillArrayWindow();
    MeasDataPageChange();
    return true;
}

// A save taken back midway: what another program wrote there
// meanwhile stays, and the user checks it.
void CustomerPage::tellLeftAsFound(const QStringList& left)
{
    if (left.isEmpty())
        return;
    QStringList paths;
    for (const QString& path : left)
        paths << QDir::toNativeSeparators(path);
    services::showText(program_, texts::SaveLeftAsFound, platform::dialogs::Icon::Warning, u'\n' + paths.join(u'\n'));
}

// All checks come first: a refused or failed save leaves
// files and page as they were, still marked.
bool CustomerPage::CmdBtn0_Click(bool OK_WINDOW)
{
    // An exception that gets out ends in the error box and gives false, so callers treat it as a
    // save not done.
    return platform::guarded(program_.dialogs(), QStringLiteral("CmdBtn0_Click"), false, [&] {
        auto& state = program_.customers;
        const QString manageNo = TxtIn[ManageNoBox].Text();
        const QString name = TxtIn[NameBox].Text();
        const QString historyName = TxtIn[HistoryNameBox].Text();
        const int page = std::clamp(state.WorkHistoryCur, 0, HistorySlots - 1);
        if (const auto refusal = boxRefusal(manageNo, name, historyName, page))
            return warn(*refusal), false;
        // Entered before the checks below, so that historyListRefusal judges the list with the
        // typed name in it.
        state.WorkHistoryList[std::size_t(page)].Title = historyName;
        // Either one is enough: the same number with a new name counts as typed.
        const bool keyTyped = manageNo != state.CurUser.ManageNo || name != state.CurUser.Name;
        const QString newName =
            folderToSave(place().users(), state.CurUserFolder, customerFolderName(manageNo, name), keyTyped);
        if (const auto refusal = historyListRefusal(state.WorkHistoryList))
            return warn(*refusal), false;
        if (const auto refusal = pathRefusal(program_.shell.SaveFolder, newName, historyName, page))
            return warn(*refusal), false;
        // The page on show becomes the record written.
        MeasDataMemoryMove();
        if (const auto box = unwritableText(textsToSave()))
            return warn(texts::UnwritableText, *box), false;
        if (const auto refusal = unnamedHistoryWithContent(state))
            return warn(*refusal), false;

        // UserDataSave writes from state, so the typed record has to be in place first. The old
        // one is kept because every way out without a save must put it back.
        const UserRecord previous = std::exchange(state.CurUser, userOnPage());
        std::optional<Refusal> refusal;
        try {
            // The folder as read, whatever its name says.
            refusal = UserDataSave(state, place(), state.CurUserFolder, newName);
        } catch (const SaveTakenBack& fault) {
            // Caught apart from other exceptions because it carries the files left as found, which
            // are told after the error box.
            state.CurUser = previous;
            platform::showErrorBox(program_.dialogs(), QStringLiteral("CmdBtn0_Click"), fault);
            tellLeftAsFound(fault.leftAsFound);
            return false;
        } catch (...) {
            // Thrown on to the guard around this method, which reports it.
            state.CurUser = previous;
            throw;
        }
        if (refusal) {
            // Put back before settleChangedFiles, which reads the typing from the page again.
            state.CurUser = previous;
            // Only this refusal leaves the user a choice; the others are just told.
            if (refusal->text == texts::ChangedByOtherProgram)
                settleChangedFiles(*refusal);
            else
                warn(*refusal);
            tellLeftAsFound(refusal->leftAsFound);
            // False even when the user chose to keep their own version, since nothing has been
            // written yet.
            return false;
        }

        // Must come before reopen, which goes through the list's click and its question about
        // unsaved work.
        program_.shell.EditFlags[shell::PageCustomers] = false;
        reopen(state.CurUserFolder, state.WorkHistoryCur);
        // Affects only the confirmation; the save itself is the same either way.
        if (OK_WINDOW) {
            program_.shell.MessText = QStringLiteral("Save OK");
            program_.windows.FrmMessWindow->Show(&main_);
        }
        return true;
    });
}

} // namespace customers
