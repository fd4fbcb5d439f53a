#pragma once
// Start-up, up to the first window.
class Program;

namespace shell {

// False: the program ends; true: the event loop runs.
bool Main(Program& program);

} // namespace shell
