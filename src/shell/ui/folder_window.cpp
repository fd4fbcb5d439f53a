/*
 * Lets the user move the data root and ends the program once the new root is stored. Form_Load
 * shows the current root from program_.shell.SaveFolder, the browse button or typing fills the
 * entry box, and cmdOK_Click checks, creates and stores that entry. An empty SaveFolder means that
 * no root is set yet, and cancelling is then refused.
 */
#include "shell/ui/folder_window.h"

#include "platform/ui/colour.h"
#include "platform/ui/fonts.h"
#include "program.h"
#include "services/file_helpers.h"
#include "services/messages.h"
#include "shell/data_folder_choice.h"
#include "shell/ui/main_window.h"
#include "text/core/text_numbers.h"

namespace shell {

using namespace platform::ui;
using platform::dialogs::Icon;

FrmFolderList::FrmFolderList(Program& program) : Form(program.runtime), program_(program)
{
    setBorderStyle(BorderStyle::FixedSingle);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setClientSize(7635, 2205);
    setFont(fonts::Gothic, 12);
    LblFolder.add(CurrentFolderCaption, *this).Move(120, 120, 7395, 270);
    TxtDefaultFolder.Move(120, 420, 7395, 360);
    TxtDefaultFolder.setBackColor(rgb(255, 255, 192));
    TxtDefaultFolder.setLocked(true);
    LblFolder.add(NewFolderCaption, *this).Move(120, 900, 7395, 270);
    // Fits either language's widest caption at 12 pt.
    TxtFolderIn.Move(120, 1200, 5895, 360);
    // The buttons end where the wide text box ends: 6135 + 1380 and 6015 + 1500 both give 7515,
    // which is 120 + 7395 and leaves a margin of 120 in the width of 7635.
    CmdFolChange.Move(6135, 1185, 1380, 390);
    cmdOK.Move(4440, 1695, 1500, 420);
    cmdCancel.Move(6015, 1695, 1500, 420);
    CmdFolChange.Click = {"CmdFolChange_Click", [this] { CmdFolChange_Click(); }};
    cmdOK.Click = {"cmdOK_Click", [this] { cmdOK_Click(); }};
    cmdCancel.Click = {"cmdCancel_Click", [this] { cmdCancel_Click(); }};
}

void FrmFolderList::Form_Load()
{
    setCaption(program_.langText(texts::FolderWindowTitle));
    cmdOK.setCaption(program_.langText(texts::FolderOk));
    cmdCancel.setCaption(program_.langText(texts::FolderCancel));
    LblFolder[CurrentFolderCaption].setCaption(program_.langText(texts::CurrentFolder));
    TxtDefaultFolder.setText(program_.shell.SaveFolder);
    CmdFolChange.setCaption(program_.langText(texts::Browse));
    LblFolder[NewFolderCaption].setCaption(program_.langText(texts::NewFolder));
    TxtFolderIn.setText(QString());
}

void FrmFolderList::CmdFolChange_Click()
{
    const auto chosen =
        program_.dialogs().browseFolder(program_.langText(texts::FolderWindowTitle), program_.shell.SaveFolder);
    // A cancelled or empty choice keeps what is already typed.
    if (chosen && !chosen->isEmpty())
        TxtFolderIn.setText(*chosen);
}

void FrmFolderList::refuse(int text)
{
    services::showText(program_, text, Icon::Warning);
}

void FrmFolderList::cmdOK_Click()
{
    const QString entry = TxtFolderIn.Text();
    // All checks first: a refusal leaves nothing.
    if (const std::optional<int> refusal = dataFolderRefusal(entry))
        return refuse(*refusal);
    // The folder is made before the setting is touched, so one that cannot be created leaves the
    // old root in force.
    if (!services::MkFol(entry))
        return refuse(texts::CannotCreate);
    // The program ends: offer unsaved edits first.
    if (FrmMain* main = program_.windows.FrmMain.loaded(); main && !main->askClosingSaveQuestions())
        return;
    const QString folder = dataFolderToStore(entry);
    // The setting is written before the copy in memory, so a failed write leaves the running
    // program on its old root.
    if (!program_.settings.RegStrSet(services::SystemKeyPath, QStringLiteral("SaveFolder"), folder))
        return services::showSettingNotSaved(program_);
    program_.shell.SaveFolder = folder;
    services::showText(program_, texts::FolderChanged, Icon::Warning);
    program_.end();
}

void FrmFolderList::backToMainWindow()
{
    program_.windows.FrmMain->Show();
}

void FrmFolderList::cmdCancel_Click()
{
    if (program_.shell.SaveFolder.isEmpty())
        return refuse(texts::NoFolderGiven);
    // Shown before Unload, so that Form_QueryUnload finds the main window visible and does not
    // show it a second time.
    backToMainWindow();
    Unload();
}

void FrmFolderList::Form_QueryUnload(bool& cancel, CloseReason reason)
{
    const bool rootSet = !program_.shell.SaveFolder.isEmpty();
    switch (reason) {
    case CloseReason::CloseBox:
        if (!rootSet)
            program_.end();
        backToMainWindow();
        break;
    case CloseReason::Code:
        if (rootSet) {
            // loaded() is asked first, so Visible() is called only on a window that exists.
            if (!program_.windows.FrmMain.loaded() || !program_.windows.FrmMain->Visible())
                backToMainWindow();
        } else {
            // Without a root the unload is cancelled and this window stays open.
            refuse(texts::NoFolderGiven);
            cancel = true;
        }
        break;
    case CloseReason::System:
    case CloseReason::Owner:
        program_.end();
    }
}

} // namespace shell
