#pragma once
// The main window's buttons on the catalogue's sheets: makers, models and their documents.
class Program;

namespace services {
class MainFrame;
}

namespace catalogue {

void CmdBtn_Click(Program& program, services::MainFrame& main, int index);

} // namespace catalogue
