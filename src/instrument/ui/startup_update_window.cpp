/*
 * Checks the instrument's firmware at start-up and, when an update is due, holds the start-up
 * until the wizard is over. The check yields a decision, and its failures are shown to the user
 * before it is passed on. The decision's file details then go into the shared program.firmware,
 * whose UpdateRunning flag keeps the wait going.
 */
#include "instrument/ui/startup_update_window.h"

#include "instrument/image_refusal.h"
#include "instrument/link_report.h"
#include "instrument/ui/firmware_wizard_screens.h"
#include "platform/sys/event_pump.h"
#include "program.h"

namespace instrument {

namespace {
// How often the wait looks whether the wizard is over.
constexpr int WizardPollMs = 20;
} // namespace

FirmwareDecision checkFirmwareTelling(services::ProgramBasics& program, UsbLink& link)
{
    const FirmwareDecision decision = checkFirmwareDate(program.system(), link);
    switch (decision.outcome) {
    case FirmwareDecision::Outcome::Decided:
        break;
    case FirmwareDecision::Outcome::SendFailed:
        reportSend(program, decision.send);
        break;
    case FirmwareDecision::Outcome::ReadFailed:
        showReadFailure(program);
        // end() must not return here or in the next case: control would run on into the case
        // below.
        program.end();
    case FirmwareDecision::Outcome::BoardUnreadable:
        showReadFailure(program, decision.reply);
        program.end();
    case FirmwareDecision::Outcome::ImageRefused:
        tellImageRefused(program, decision.imagePath, decision.imageFault);
        break;
    }
    return decision;
}

void runStartupFirmwareCheck(Program& program)
{
    const FirmwareDecision decision = checkFirmwareTelling(program, program.instrument.link());
    if (!decision.update)
        return;

    FirmwareUpdateState& state = program.firmware;
    state.FamilyFlag = std::uint8_t(decision.FamilyFlag);
    state.FirmwareFile = decision.FirmwareFile;
    state.imagePath = decision.imagePath;
    // Set before Show, so that a wizard that clears it while opening is not overruled.
    state.UpdateRunning = true;
    program.windows.WMenuS->Show();
    while (state.UpdateRunning && !program.runtime.ending.ended())
        platform::sys::waitPumpingEvents(WizardPollMs);
    // A transfer fault ended the program: stop here too.
    if (program.runtime.ending.ended())
        program.end();
}

} // namespace instrument
