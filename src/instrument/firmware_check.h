#pragma once
// Start-up check for newer instrument firmware.
#include "instrument/core/srecord_image.h"
#include "instrument/core/usb_link.h"
#include "platform/sys/system_info.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace instrument {

struct FirmwareDecision {
    enum class Outcome {
        Decided,         // `update` says which
        SendFailed,      // no update; start-up goes on
        ReadFailed,      // time-out or endless "#FREE": start-up stops
        BoardUnreadable, // no board in the reply: start-up stops
        ImageRefused,    // newer image not sound: no offer; start-up goes on
    };
    Outcome outcome = Outcome::Decided;
    SendOutcome send = SendOutcome::Sent; // when SendFailed
    QString reply;                        // when BoardUnreadable
    SRecordFault imageFault;              // when ImageRefused
    bool update = false;   // link left open for the wizard
    int FamilyFlag = 0;    // 1: the family that answers "#INFORMATION_READ"
    QString FirmwareFile;  // Windows name, e.g. "C:\QTA.MOT"
    QString imagePath;     // the same file, native
};

// family: 1 when a second field's number is below 5.
struct DateReply {
    QString dateText;
    int family = 0;
};
DateReply parseDateReply(const QString& reply);

// boardCode: first field of the info reply (family 1).
// "" when no image belongs to that board.
QString firmwareFileFor(int family, const QString& boardCode);

// yyyy/M/d, then optionally H:mm or H:mm:ss; "/" or "-";
// yy is 20yy; blanks around are ignored.
std::optional<QDateTime> parseInstrumentDate(QStringView text);

// `fileTime` from FileTimeGet. True if over a minute newer;
// false if either is not a date.
bool imageIsNewer(const QString& fileTime, const QString& instrumentDate);

// A bad newer image is refused before asking the user. No
// update or a failed send closes the link; a failed read
// leaves it.
FirmwareDecision checkFirmwareDate(const platform::sys::SystemInfo& system, UsbLink& link);

} // namespace instrument
