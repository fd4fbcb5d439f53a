/*
 * Small helpers for the firmware wizard that pick its texts by instrument family, build its
 * caption, run the transfer over the program's link, and end the session by closing that link
 * before clearing the flag start-up waits on.
 */
#include "instrument/firmware_wizard.h"

#include "instrument/usb_link.h"
#include "platform/numbers/number_text.h"
#include "platform/sys/event_pump.h"
#include "program.h"

namespace instrument {

// Each family has its own block of 100 texts: flag 1 with offset 5 gives WizardTextBase + 105. An
// offset of 100 or more would run into the next family's block.
int wizardTextNumber(int familyFlag, int offset) { return WizardTextBase + 100 * familyFlag + offset; }

QString wizardText(const Program& program, int offset)
{
    return program.langText(wizardTextNumber(program.firmware.FamilyFlag, offset));
}

QString startScreenCaption(int major, int minor, int revision)
{
    using platform::numbers::general;
    return WizardCaption + QStringLiteral(" 【Ver") + general(major) + '.' + general(minor) + '.' + general(revision) +
           QStringLiteral("】");
}

void closeWizardLink(Program& program) { program.instrument.link().IV_TRACER_DEVICE_CLOSE(); }

void leaveWizard(Program& program)
{
    closeWizardLink(program);
    program.firmware.UpdateRunning = false;
}

FirmwareTransfer::Outcome runWizardTransfer(Program& program, FirmwareTransfer::ProgressFunction progress)
{
    FirmwareTransfer transfer(program, program.instrument.link(), std::move(progress), [] { platform::sys::pumpEvents(); });
    return transfer.FirmwareWrite(program.firmware.imagePath);
}

} // namespace instrument
