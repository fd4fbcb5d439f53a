/*
 * Builds the page's controls on the container it is given and keeps references to the program and
 * main window, which must outlive it.
 */
#include "customers/customer_page.h"

#include "program.h"

namespace customers {

CustomerPage::CustomerPage(Program& program, shell::FrmMain& main, platform::ui::Container& page)
    : MfgUserList(page), LblModulePmMax(page), program_(program), main_(main)
{
    TxtIn.add(11, page);
}

void CustomerPage::applyCaptions() {}

void CustomerPage::UserListIni(bool) {}

void CustomerPage::MfgUserList_Click() {}

bool CustomerPage::CmdBtn0_Click(bool) { return true; }

} // namespace customers
