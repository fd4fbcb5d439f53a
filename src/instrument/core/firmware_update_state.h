#pragma once
// What start-up hands the firmware update wizard.
// The link stays open; every way out closes it.
#include <QString>
#include <cstdint>

namespace instrument {

struct FirmwareUpdateState {
    bool UpdateRunning = false;  // start-up waits while set; every way out clears it
    std::uint8_t FamilyFlag = 0; // 1 for the family that answers "#INFORMATION_READ"
    QString FirmwareFile;        // the image as the program names it ("C:\QTA.MOT")
    QString imagePath;           // the same file as a native path
};

} // namespace instrument
