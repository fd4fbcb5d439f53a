#pragma once
// What start-up hands to the firmware update wizard, and the flag start-up waits on.
#include <QString>
#include <cstdint>

namespace instrument {

class UsbLink;

struct FirmwareUpdateState {
    bool UpdateRunning = false;  // set while the wizard is up; every way out of it clears it
    std::uint8_t FamilyFlag = 0; // 1 for the family that answers "#INFORMATION_READ"
    QString FirmwareFile;        // the image as the program names it ("C:\QTA.MOT")
    QString imagePath;           // the same file as a native path
    UsbLink* link = nullptr;     // the link start-up left open for the wizard, while it runs
};

} // namespace instrument
