#pragma once
// What start-up hands to the firmware update wizard, and the flag start-up waits on. The
// instrument's link stays open for the wizard, which closes it on every way out.
#include <QString>
#include <cstdint>

namespace instrument {

struct FirmwareUpdateState {
    bool UpdateRunning = false;  // set while the wizard is up; every way out of it clears it
    std::uint8_t FamilyFlag = 0; // 1 for the family that answers "#INFORMATION_READ"
    QString FirmwareFile;        // the image as the program names it ("C:\QTA.MOT")
    QString imagePath;           // the same file as a native path
};

} // namespace instrument
