#pragma once
// The start-up procedure: one copy of the program, the language, the instrument's firmware, the
// settings and the data folder, then the first window.
class Program;

namespace shell {

// True when a window is open and the program goes on in the event loop; false when it ends.
bool Main(Program& program);

} // namespace shell
