#pragma once
// The customer page (page 0 of the main window): the customer list, the customer's details and
// construction histories.
#include "platform/grid/list_grid.h"
#include "platform/ui/container.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

class Program;

namespace shell {
class FrmMain;
}

namespace customers {

class CustomerPage {
public:
    CustomerPage(Program& program, shell::FrmMain& main, platform::ui::Container& page);

    platform::grid::ListGrid MfgUserList;
    platform::ui::ControlArray<platform::ui::TextBox> TxtIn; // TxtIn(11): the construction-history name
    platform::ui::Label LblModulePmMax;

    // Every caption of the page from the loaded language.
    void applyCaptions();
    // Rebuilds the customer list from the customer folders; the list is shown when `visible`.
    void UserListIni(bool visible);
    // Opens the customer of the list's current row.
    void MfgUserList_Click();
    // Saves the open customer; "Save OK" when `OK_WINDOW`. False when refused or failed.
    bool CmdBtn0_Click(bool OK_WINDOW);

private:
    Program& program_;
    shell::FrmMain& main_;
};

} // namespace customers
