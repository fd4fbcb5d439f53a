#pragma once
// The main window's button array: the customer page's commands and the catalogue page's maker
// and model commands.
class Program;

namespace shell {
class FrmMain;
}

namespace customers {

void CmdBtn_Click(Program& program, shell::FrmMain& main, int index);

} // namespace customers
