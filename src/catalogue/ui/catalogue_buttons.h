#pragma once
// The main window's buttons on the catalogue sheets.
class Program;

namespace services {
class MainFrame;
}

namespace catalogue {

void CmdBtn_Click(Program& program, services::MainFrame& main, int index);

} // namespace catalogue
