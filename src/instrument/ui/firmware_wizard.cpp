/*
 * Supplies the wizard's screens with their numbered texts, their way out and the image transfer.
 * runWizardTransfer builds a transfer over the program's instrument link and passes it to
 * writeFirmwareTelling, which runs it and shows a message unless the image was written. A refused
 * image leaves the program running, while a failed transfer ends it.
 */
#include "instrument/ui/firmware_wizard.h"

#include "instrument/core/usb_link.h"
#include "instrument/image_refusal.h"
#include "instrument/link_report.h"
#include "platform/numbers/number_text.h"
#include "platform/sys/event_pump.h"
#include "program.h"
#include "text/core/text_numbers.h"

namespace instrument {

// The family picks a block of 100 numbers and the offset a text within it: family 1 with offset 14
// gives 650 + 100 + 14 = 764. An offset of 100 or more would run into the next family's block.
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

// Clearing UpdateRunning is what lets start-up's wait loop finish; hiding or unloading a screen
// does not.
void leaveWizard(Program& program)
{
    closeWizardLink(program);
    program.firmware.UpdateRunning = false;
}

FirmwareTransfer::Outcome writeFirmwareTelling(services::ProgramBasics& program, FirmwareTransfer& transfer,
                                               const QString& imagePath)
{
    const FirmwareTransfer::Result result = transfer.FirmwareWrite(imagePath);
    switch (result.outcome) {
    case FirmwareTransfer::Outcome::Written:
        break;
    case FirmwareTransfer::Outcome::ImageRefused:
        tellImageRefused(program, imagePath, result.imageFault);
        break;
    case FirmwareTransfer::Outcome::Failed: {
        const QString incomplete = result.memoryTouched ? program.langText(texts::FirmwareIncomplete) : QString();
        // An unsuccessful send takes precedence over result.fault. A read failure gets its own
        // message only while the memory is untouched; afterwards showFault is used, because it can
        // carry the incomplete-firmware text.
        if (result.send != SendOutcome::Sent)
            reportSend(program, result.send, incomplete);
        else if (result.fault == texts::ReadFailed && !result.memoryTouched)
            showReadFailure(program);
        else
            showFault(program, result.fault, incomplete);
        program.end();
    }
    }
    return result.outcome;
}

FirmwareTransfer::Outcome runWizardTransfer(Program& program, FirmwareTransfer::ProgressFunction progress)
{
    // The second callback pumps events, so clicks and close requests can reach the screens while
    // the transfer is still on the stack.
    FirmwareTransfer transfer(program.instrument.link(), std::move(progress), [] { platform::sys::pumpEvents(); });
    return writeFirmwareTelling(program, transfer, program.firmware.imagePath);
}

} // namespace instrument
