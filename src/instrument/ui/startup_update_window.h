#pragma once
// The start-up firmware check.
#include "instrument/firmware_check.h"

class Program;

namespace services {
class ProgramBasics;
}

namespace instrument {

// A failed send or unsound image is told, with no update;
// a failed read is told and ends the program.
FirmwareDecision checkFirmwareTelling(services::ProgramBasics& program, UsbLink& link);

// A newer image here runs the wizard to its end first.
void runStartupFirmwareCheck(Program& program);

} // namespace instrument
