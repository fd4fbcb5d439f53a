#pragma once
// FrmMain: the program's main window, with its four pages in the tab control SSTab. The frame
// lives here: load, initial state, menus, the page switch, the edit marking keys, the two ways
// to end with their save questions, and the shell's menu commands. Each page is its
// subsystem's own object.
#include "services/main_frame.h"

#include <memory>

class Program;

namespace shell {

class FrmMain : public services::MainFrame {
public:
    explicit FrmMain(Program& program);
    ~FrmMain() override;

    customers::CustomerPage& customerPage() override { return *customerPage_; }
    history::DataViewPage& dataViewPage() override { return *dataViewPage_; }
    received::ReceivedPage& receivedPage() override { return *receivedPage_; }
    catalogue::CataloguePage& cataloguePage() override { return *cataloguePage_; }
    catalogue::CustomerLink& customerLink() override;
    customers::CatalogueLink& catalogueLink() override;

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
