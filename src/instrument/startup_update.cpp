#include "instrument/startup_update.h"

namespace instrument {

// Start-up goes on as when no instrument answers until the update wizard is wired in here.
void runStartupFirmwareCheck(Program&) {}

} // namespace instrument
