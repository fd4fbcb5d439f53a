#pragma once
// The firmware update wizard's own rules, apart from its screens: which text a screen shows for
// the instrument's family, the start screen's caption, the ways out and the transfer it runs.
#include "instrument/core/firmware_transfer.h"

#include <QString>

class Program;

namespace services {
class ProgramBasics;
}

namespace instrument {

// Texts of the family that answers "#INFORMATION_READ" are 100 higher.
inline constexpr int WizardTextBase = 650;
int wizardTextNumber(int familyFlag, int offset);
QString wizardText(const Program& program, int offset);

// The design caption of every screen, and the start screen's with the program's version.
inline const QString WizardCaption = QStringLiteral("Firmware update");
QString startScreenCaption(int major, int minor, int revision);

// Leaving the wizard without an update, or after it: the link is closed (again) and start-up
// goes on.
void closeWizardLink(Program& program);
void leaveWizard(Program& program);

// An image that is not sound, told with its place ("[path: line]"); nothing was sent.
void tellImageRefused(services::ProgramBasics& program, SRecordFault::Kind fault, const QString& place);

// The transfer of the image start-up found, over the link it left open. Refusals end the
// program inside; an image that is not sound is reported and nothing is sent.
FirmwareTransfer::Outcome runWizardTransfer(Program& program, FirmwareTransfer::ProgressFunction progress);
// The same for any transfer and image: the outcome told to the user, and a failure ends the program.
FirmwareTransfer::Outcome writeFirmwareTelling(services::ProgramBasics& program, FirmwareTransfer& transfer,
                                               const QString& imagePath);

} // namespace instrument
