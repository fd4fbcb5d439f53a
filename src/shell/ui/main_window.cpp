/*
 * Builds the main window around its four pages, fills it at load and decides when the program may
 * end. The constructor makes the pages and wires the events; Form_Load then looks up the stored
 * language and reaches FormInitial either directly or through LanguageSetup. Edits set the current
 * page's entry in program_.shell.EditFlags, which the page switch and askClosingSaveQuestions
 * read. The end command calls program_.end() only after those questions and a final Yes.
 */
#include "shell/ui/main_window.h"

#include "catalogue/ui/catalogue_buttons.h"
#include "catalogue/ui/catalogue_page.h"
#include "customers/ui/customer_buttons.h"
#include "customers/ui/customer_page.h"
#include "history/ui/data_view_page.h"
#include "platform/error_box.h"
#include "platform/ui/fonts.h"
#include "plot/curve_colours.h"
#include "program.h"
#include "received/ui/received_page.h"
#include "services/core/program_identity.h"
#include "services/edit_keys.h"
#include "services/system_helpers.h"
#include "shell/ui/folder_window.h"
#include "text/core/text_numbers.h"
#include "text/language_files.h"

namespace shell {

using namespace platform::ui;
using platform::dialogs::Answer;
using platform::dialogs::Buttons;
using platform::dialogs::Icon;

namespace {

// Opened by the update menu.
const QString DownloadPage = QStringLiteral("https://www.orvanta.example/support/kvt-2700/download");

} // namespace

FrmMain::FrmMain(Program& program) : MainFrame(program.runtime), program_(program)
{
    setClientSize(15270, 10230);
    setFont(fonts::Gothic, 9);
    // Form_KeyDown depends on this to see keys typed into the controls.
    setKeyPreview(true);
    SSTab.Move(0, 0, 15270, 10230);
    // The pages must exist before anything calls customerPage() or its siblings, which dereference
    // these pointers.
    customerPage_ = std::make_unique<customers::CustomerPage>(program, *this, SSTab.page(PageCustomers));
    dataViewPage_ = std::make_unique<history::DataViewPage>(program, *this, SSTab.page(PageDataView));
    receivedPage_ = std::make_unique<received::ReceivedPage>(program, *this, SSTab.page(PageReceived));
    cataloguePage_ = std::make_unique<catalogue::CataloguePage>(program, *this, SSTab.page(PageCatalogue));
    SSTab.Click = {"SSTab_Click", [this](int previous) { SSTab_Click(previous); }};
    // Input methods and mouse pastes edit too.
    UserEdited = [this] { program_.shell.EditFlags[SSTab.Tab()] = true; };
    // One button array serves two pages: onCustomerPage(index) decides which page's handler gets
    // the click.
    CmdBtn.on(&CommandButton::Click, {"CmdBtn_Click", [this](int index) {
                  if (services::MainButton::onCustomerPage(index))
                      customers::CmdBtn_Click(program_, *this, index);
                  else
                      catalogue::CmdBtn_Click(program_, *this, index);
              }});
    buildMenus();
}

FrmMain::~FrmMain() = default;

catalogue::CustomerLink& FrmMain::customerLink() { return *customerPage_; }

customers::CatalogueLink& FrmMain::catalogueLink() { return *cataloguePage_; }

void FrmMain::buildMenus()
{
    MnuEnd.Click = {"MnuEnd_Click", [this] { MnuEnd_Click(); }};
    MnuSaveFolderSel.Click = {"MnuSaveFolderSel_Click", [this] { MnuSaveFolderSel_Click(); }};
    MnuBackup.Click = {"MnuBackup_Click", [this] { MnuBackup_Click(); }};
    MnuInport.Click = {"MnuInport_Click", [this] { MnuInport_Click(); }};
    MnuUpdateInternet.Click = {"MnuUpdateInternet_Click", [this] { MnuUpdateInternet_Click(); }};
    MnuChangeLanguage.Click = {"MnuChangeLanguage_Click", [this](int index) { MnuChangeLanguage_Click(index); }};
    MnuPicDel.setVisible(false);
    MnuCopyPasteMenu.setVisible(false);
    // This caption serves until LanguageSetup replaces it, and stays when no stored language is
    // found.
    MnuCopyPaste.Load(services::CopyPasteItem::Paste).setCaption(QStringLiteral("Paste(&P)"));
}

void FrmMain::Form_Load()
{
    services::DebugOut(program_.system(), QStringLiteral("3"));
    platform::guarded(program_.dialogs(), QStringLiteral("Form_Load"), [&] {
        PicBoxWidth = 3200;
        PicBoxHeight = 2400;
        PhotoBoxWidth = 4800;
        PhotoBoxHeight = 3600;
        loadLanguageMenu();
        // The row counts from 0 while the language items start at 1, so row 1 checks item 2.
        const std::optional<int> row = text::findLanguage(
            program_.lang.LangList, program_.settings.RegStrGet(services::SystemKeyPath, QStringLiteral("Language")));
        if (row) {
            MnuChangeLanguage[*row + 1].setChecked(true);
            LanguageSetup(*row);
        } else {
            // LanguageSetup already calls FormInitial, so only the case without a known language
            // calls it here.
            FormInitial();
        }
        program_.plot.WaveColor = plot::loadCurveColours(program_.settings);
        Move(0, 0);
    });
}

void FrmMain::FormInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("FormInitial"), [&] {
        setCaption(program_.langText(texts::ProductDescription) + QStringLiteral("    ") + services::versionTag());
        cataloguePage().ModuleDataRead();
        cataloguePage().PowConDataRead();
        customerPage().UserListIni(true);
        cataloguePage().MakerListIni();
        cataloguePage().PowConListIni();
        cataloguePage().SSTab2.setTab(0);
        SSTab.setTab(PageCustomers);
        GridWheelHookSet();
    });
}

void FrmMain::Form_KeyDown(int& keyCode, int shift)
{
    if (services::marksEdit(keyCode, shift))
        program_.shell.EditFlags[SSTab.Tab()] = true;
}

// Settles the history name, then offers the customer edits, then the catalogue edits; the first
// failure returns false and skips the rest. Callers ask this before they store a setting that ends
// the program.
bool FrmMain::askClosingSaveQuestions()
{
    if (!customerPage().settleHistoryName())
        return false;
    if (!customerPage().offerSaveBeforeLeaving())
        return false;
    auto& flags = program_.shell.EditFlags;
    if (flags[PageCatalogue]) {
        flags[PageCatalogue] = false;
        if (!askCatalogueSave())
            return false;
    }
    return true;
}

bool FrmMain::confirmEnd()
{
    if (!askClosingSaveQuestions())
        return false;
    return platform::dialogs::ask(program_.dialogs(), program_.langText(texts::EndQuestion), services::ProgramTitle,
                                  Buttons::YesNo, Icon::Question)
        == Answer::Yes;
}

void FrmMain::MnuEnd_Click()
{
    if (confirmEnd()) {
        // Unhooked only after the Yes, so a declined end leaves the wheel working.
        GridWheelHookClear();
        program_.end();
    }
}

// The close box takes the same path as the end command. When the user declines, cancel keeps the
// window open.
void FrmMain::Form_QueryUnload(bool& cancel, CloseReason reason)
{
    if (reason != CloseReason::CloseBox)
        program_.end();
    MnuEnd_Click();
    cancel = true;
}

void FrmMain::MnuUpdateInternet_Click()
{
    services::ShellOpenTelling(program_, DownloadPage, texts::PageCannotOpen);
}

void FrmMain::MnuSaveFolderSel_Click()
{
    // The folder window takes this window's place; its cancel button shows this one again.
    Hide();
    program_.windows.FrmFolderList->Show();
}

void FrmMain::showImportMenu(bool visible)
{
    MnuInport.setVisible(visible);
    MnuInportBar.setVisible(visible);
}

} // namespace shell
