/*
 * Runs the main window's frame: its size and caption at load, the marking of unsaved edits, and
 * the ways to end the program. A key press sets the current page's flag in the shell's EditFlags;
 * the closing questions read and clear the flags of the customer and catalogue pages. The End menu
 * and the close box both go through confirmEnd, while a closing for another reason calls end
 * before any question. Two more menu commands open the download page and the folder window.
 */
#include "shell/main_window.h"

#include "platform/error_box.h"
#include "platform/ui/fonts.h"
#include "platform/ui/keys.h"
#include "plot/curve_colours.h"
#include "program.h"
#include "shell/folder_window.h"
#include "shell/page_services.h"
#include "shell/program_identity.h"
#include "shell/system_helpers.h"

namespace shell {

using namespace platform::ui;
using platform::dialogs::Answer;
using platform::dialogs::Buttons;
using platform::dialogs::Icon;

namespace texts {
constexpr int EndQuestion = 516;
constexpr int ProductDescription = 510;
// save_question.cpp holds the same number under the same name; change both together.
constexpr int SaveQuestion = 578;
constexpr int PageCannotOpen = 803;
} // namespace texts

namespace {

// The maker's download page, opened by the update menu.
const QString DownloadPage = QStringLiteral("https://www.orvanta.example/support/kvt-2700/download");

bool marksEdit(int keyCode)
{
    // Keys that only move, such as the arrows and Tab, are not in the list and leave the page
    // unmarked.
    return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9') || (keyCode >= 96 && keyCode <= 111)
        || keyCode == key::Space || keyCode == key::Delete || keyCode == key::Back || keyCode == key::Return;
}

} // namespace

FrmMain::FrmMain(Program& program) : Form(program.runtime), program_(program)
{
    setClientSize(15270, 10230);
    setFont(fonts::Gothic, 9);
    // Lets the form see keys before the control that has the focus; without it Form_KeyDown would
    // miss typing in the pages.
    setKeyPreview(true);
}

void FrmMain::Form_Load()
{
    // On a logged start this window loads while startup shows it, so the markers in the log run 1,
    // 3, 2.
    DebugOut(program_.system(), QStringLiteral("3"));
    platform::guarded(program_.dialogs(), QStringLiteral("Form_Load"), [&] {
        PicBoxWidth = 3200;
        PicBoxHeight = 2400;
        PhotoBoxWidth = 4800;
        PhotoBoxHeight = 3600;
        FormInitial();
        program_.plot.WaveColor = plot::loadCurveColours(program_.settings);
        Move(0, 0);
    });
}

void FrmMain::FormInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("FormInitial"), [&] {
        setCaption(program_.langText(texts::ProductDescription) + QStringLiteral("    ") + versionTag());
    });
}

void FrmMain::Form_KeyDown(int& keyCode, int shift)
{
    if (shift == 0 && marksEdit(keyCode))
        program_.shell.EditFlags[currentPage_] = true;
}

bool FrmMain::askClosingSaveQuestions()
{
    auto& flags = program_.shell.EditFlags;
    auto ask = [&] {
        return platform::dialogs::ask(program_.dialogs(), program_.langText(texts::SaveQuestion), ProgramTitle,
                                      Buttons::YesNo, Icon::Question)
            == Answer::Yes;
    };
    // The flag is cleared before asking, so after a No the same edits are not asked about again. A
    // failed save sets it again and returns false, which stops the closing.
    if (flags[PageCustomers]) {
        flags[PageCustomers] = false;
        if (ask() && !pages::saveCustomer(program_, true)) {
            flags[PageCustomers] = true;
            return false;
        }
    }
    if (flags[PageCatalogue]) {
        flags[PageCatalogue] = false;
        const int sheet = pages::catalogueSheet(program_);
        // The order of the tests counts: with no model chosen there is no question and the mark is
        // simply dropped, and a No skips the storing.
        if (pages::catalogueModelChosen(program_, sheet) && ask() && !pages::storeCatalogueEntry(program_, sheet)) {
            flags[PageCatalogue] = true;
            return false;
        }
    }
    return true;
}

bool FrmMain::confirmEnd()
{
    // A failed save skips the end question. Saves made here stand even if the user then decides
    // not to end.
    if (!askClosingSaveQuestions())
        return false;
    return platform::dialogs::ask(program_.dialogs(), program_.langText(texts::EndQuestion), ProgramTitle,
                                  Buttons::YesNo, Icon::Question)
        == Answer::Yes;
}

void FrmMain::MnuEnd_Click()
{
    if (confirmEnd())
        program_.end();
}

void FrmMain::Form_QueryUnload(bool& cancel, CloseReason reason)
{
    // Only the close box leaves the user a choice.
    if (reason != CloseReason::CloseBox)
        program_.end();
    if (confirmEnd())
        program_.end();
    // Without this the window would close although the user said No or a save failed.
    cancel = true;
}

void FrmMain::MnuUpdateInternet_Click()
{
    // The address is part of the message, so the user can still open the page by hand.
    if (!ShellOpen(*program_.runtime.shellOpen, DownloadPage))
        platform::dialogs::inform(program_.dialogs(), program_.langText(texts::PageCannotOpen) + "\n" + DownloadPage,
                                  ProgramTitle, Icon::Warning);
}

void FrmMain::MnuSaveFolderSel_Click()
{
    // Hidden, not unloaded: the closing questions do not run, and the pages keep their state.
    Hide();
    program_.windows.FrmFolderList->Show();
}

} // namespace shell
