#pragma once
// FrmMain: the program's main window, with its four pages in the tab control SSTab. The frame
// lives here: load, initial state, menus, the page switch, the edit marking keys, the two ways
// to end with their save questions, and the shell's menu commands. Each page is its
// subsystem's own object.
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/tab_control.h"

#include <memory>

class Program;

namespace customers {
class CustomerPage;
}
namespace history {
class DataViewPage;
}
namespace received {
class ReceivedPage;
}
namespace catalogue {
class CataloguePage;
}

namespace shell {

class FrmMain : public platform::ui::Form {
public:
    explicit FrmMain(Program& program);
    ~FrmMain() override;

    // The menus, with the captions they show when no language is applied.
    platform::ui::MenuItem MnuSystem{*this, QStringLiteral("File(&F)")};
    platform::ui::MenuItem MnuEnd{MnuSystem, QStringLiteral("End Program(&X)")};
    platform::ui::MenuItem MnuTools{*this, QStringLiteral("Tools(&T)")};
    platform::ui::MenuItem MnuSaveFolderSel{MnuTools, QStringLiteral("Change Save Folder(&S)")};
    platform::ui::MenuItem MnuBar2{MnuTools, QStringLiteral("-")};
    platform::ui::MenuItem MnuBackup{MnuTools, QStringLiteral("FullBackup(&B)")};
    platform::ui::MenuItem MnuLanguage{MnuTools, QStringLiteral("Language(&L)")};
    platform::ui::MenuArray MnuChangeLanguage{MnuLanguage, QStringLiteral("-")};
    platform::ui::MenuItem MnuInportBar{MnuTools, QStringLiteral("-")};
    platform::ui::MenuItem MnuInport{MnuTools, QStringLiteral("Import Data(&I)")};
    platform::ui::MenuItem MnuWebBar{MnuTools, QStringLiteral("-")};
    platform::ui::MenuItem MnuUpdate{MnuTools, QStringLiteral("Update Version")};
    platform::ui::MenuItem MnuUpdateInternet{MnuUpdate, QStringLiteral("Check Internet Page")};
    platform::ui::MenuItem MnuPicDel{*this, QStringLiteral("PicDelete")}; // popup only
    platform::ui::MenuItem MnuPicDelete{MnuPicDel, QStringLiteral("Delete(&D)")};
    platform::ui::MenuItem MnuCopyPasteMenu{*this, QStringLiteral("CopyPaste")}; // popup only
    platform::ui::MenuArray MnuCopyPaste{MnuCopyPasteMenu, QStringLiteral("Copy(&C)")};

    platform::ui::TabControl SSTab{*this, 4};
    // The button array shared by the customer and catalogue pages.
    platform::ui::ControlArray<platform::ui::CommandButton> CmdBtn;

    customers::CustomerPage& customerPage() { return *customerPage_; }
    history::DataViewPage& dataViewPage() { return *dataViewPage_; }
    received::ReceivedPage& receivedPage() { return *receivedPage_; }
    catalogue::CataloguePage& cataloguePage() { return *cataloguePage_; }

    // Twips of the boxes pictures and catalogue photos are fitted into.
    int PicBoxWidth = 3200, PicBoxHeight = 2400;
    int PhotoBoxWidth = 4800, PhotoBoxHeight = 3600;

    void FormInitial();
    // Puts the language of list row `row` on the window: every caption, then the first page.
    void LanguageSetup(int row);
    void CmdInsertLanguage(const QString& cmdName);
    void MnuChangeLanguage_Click(int index);
    // The page switch; runs whenever SSTab's page changes, nested when code changes it.
    void SSTab_Click(int previousTab);
    // The list grid of the current page takes the mouse wheel, one line per step.
    void GridWheelHookSet();
    void GridWheelHookClear();

    // The save questions of closing: customer edits, then catalogue edits. False when a save
    // was tried and failed, so whatever was about to end must not.
    bool askClosingSaveQuestions();
    void MnuEnd_Click();
    void MnuUpdateInternet_Click();
    void MnuSaveFolderSel_Click();
    void MnuBackup_Click();
    void MnuInport_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    void buildMenus();
    void loadLanguageMenu();
    bool confirmEnd();
    // The customer and catalogue save questions of the page switch.
    bool askCustomerSave();
    bool askCatalogueSave();
    void switchToCustomers();
    void switchToDataView();
    void switchToReceived();
    void switchToCatalogue();
    bool passMeasurementPageGuards(int page);
    bool refuseMeasurementPage();
    void showImportMenu(bool visible);

    Program& program_;
    std::unique_ptr<customers::CustomerPage> customerPage_;
    std::unique_ptr<history::DataViewPage> dataViewPage_;
    std::unique_ptr<received::ReceivedPage> receivedPage_;
    std::unique_ptr<catalogue::CataloguePage> cataloguePage_;
};

} // namespace shell
