#pragma once
// The firmware wizard, apart from its screens.
#include "instrument/core/firmware_transfer.h"

#include <QString>

class Program;

namespace services {
class ProgramBasics;
}

namespace instrument {

// The "#INFORMATION_READ" family's texts are 100 higher.
inline constexpr int WizardTextBase = 650;
int wizardTextNumber(int familyFlag, int offset);
QString wizardText(const Program& program, int offset);

// Every screen's caption; the start one adds the version.
inline const QString WizardCaption = QStringLiteral("Firmware update");
QString startScreenCaption(int major, int minor, int revision);

// The link is closed (again); start-up goes on.
void closeWizardLink(Program& program);
void leaveWizard(Program& program);

// Over the link start-up left open. A failure ends the
// program; an unsound image is told, and nothing sent.
FirmwareTransfer::Outcome runWizardTransfer(Program& program, FirmwareTransfer::ProgressFunction progress);
// The same for any transfer and image.
FirmwareTransfer::Outcome writeFirmwareTelling(services::ProgramBasics& program, FirmwareTransfer& transfer,
                                               const QString& imagePath);

} // namespace instrument
