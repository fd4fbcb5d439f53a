#include "instrument/startup_update.h"

#include "instrument/firmware_check.h"
#include "instrument/firmware_wizard_screens.h"
#include "instrument/usb_link.h"
#include "platform/sys/event_pump.h"
#include "platform/usb/instrument_transport.h"
#include "program.h"

namespace instrument {

namespace {

// How often the wait looks whether the wizard is over.
constexpr int WizardPollMs = 20;

std::unique_ptr<platform::usb::Transport> transportFor(Program& program)
{
    return std::make_unique<platform::usb::InstrumentTransport>(program.system().runtimeFolder);
}

// The wizard reaches the link only while start-up waits for it.
class LentLink {
public:
    LentLink(FirmwareUpdateState& state, UsbLink& link) : state_(state) { state_.link = &link; }
    ~LentLink() { state_.link = nullptr; }
    LentLink(const LentLink&) = delete;
    LentLink& operator=(const LentLink&) = delete;

private:
    FirmwareUpdateState& state_;
};

} // namespace

void runStartupFirmwareCheck(Program& program)
{
    const std::unique_ptr<platform::usb::Transport> transport = transportFor(program);
    UsbLink link(program, *transport);
    const FirmwareDecision decision = checkFirmwareDate(program, link);
    if (!decision.update)
        return;

    FirmwareUpdateState& state = program.firmware;
    const LentLink lent(state, link);
    state.FamilyFlag = std::uint8_t(decision.FamilyFlag);
    state.FirmwareFile = decision.FirmwareFile;
    state.imagePath = decision.imagePath;
    state.UpdateRunning = true;
    program.windows.WMenuS->Show();
    while (state.UpdateRunning && !program.runtime.ending.ended())
        platform::sys::waitPumpingEvents(WizardPollMs);
    // A fault of the transfer ended the program inside the wizard: start-up stops here too.
    if (program.runtime.ending.ended())
        program.end();
}

} // namespace instrument
