#pragma once
// The main window's button array: the customer page's commands and the catalogue page's maker
// and model commands.
class Program;

namespace services {
class MainFrame;
}

namespace customers {

void CmdBtn_Click(Program& program, services::MainFrame& main, int index);

} // namespace customers
