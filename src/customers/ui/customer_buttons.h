#pragma once
// The main window's buttons on the customer page.
class Program;

namespace services {
class MainFrame;
}

namespace customers {

void CmdBtn_Click(Program& program, services::MainFrame& main, int index);

} // namespace customers
