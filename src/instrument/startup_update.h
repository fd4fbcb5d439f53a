#pragma once
// The start-up look at a connected instrument: when its firmware image on this computer is newer
// than the instrument's firmware, the update wizard runs to its end before start-up goes on.
class Program;

namespace instrument {

void runStartupFirmwareCheck(Program& program);

} // namespace instrument
