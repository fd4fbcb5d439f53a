#pragma once
// Start-up: one copy only, language, firmware, settings, data folder.
class Program;

namespace shell {

// True: a window is open and the event loop follows; false: the program ends.
bool Main(Program& program);

} // namespace shell
