#pragma once
// The start-up look at a connected instrument: when its firmware image on this computer is newer
// than the instrument's firmware, the update wizard runs to its end before start-up goes on.
#include "instrument/firmware_check.h"

class Program;

namespace services {
class ProgramBasics;
}

namespace instrument {

// The decision with its failures told: a failed send or an image that is not sound is reported
// and start-up goes on without an update; a failed read is reported and ends the program.
FirmwareDecision checkFirmwareTelling(services::ProgramBasics& program, UsbLink& link);

void runStartupFirmwareCheck(Program& program);

} // namespace instrument
