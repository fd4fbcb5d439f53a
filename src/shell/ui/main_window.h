#pragma once
// The main window around the four pages.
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
    // Every caption from list row `row`.
    void LanguageSetup(int row);
    void CmdInsertLanguage(const QString& cmdName);
    void MnuChangeLanguage_Click(int index);
    // Also runs nested when code changes the page.
    void SSTab_Click(int previousTab);
    // The current page's grid: a line per wheel step.
    void GridWheelHookSet();
    void GridWheelHookClear();

    // False when a save failed: nothing may end then.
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
    // For the page switch.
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
