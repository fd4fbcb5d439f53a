#pragma once
// The start-up check whether the instrument needs newer firmware.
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

// boardCode: for family 1, the information reply's first field.
// "" when no image belongs to that board.
QString firmwareFileFor(int family, const QString& boardCode);

// yyyy/M/d, optionally with H:mm or H:mm:ss; "/" or "-"; a two-digit year
// is 20yy; blanks around ignored. Anything else is not a date.
std::optional<QDateTime> parseInstrumentDate(QStringView text);

// `fileTime` as FileTimeGet writes it. Newer than the instrument's date by
// over a minute; false when either is not a date.
bool imageIsNewer(const QString& fileTime, const QString& instrumentDate);

// A newer image is read whole first, so a bad one is refused before the user
// is asked. No update or a failed send closes the link; a failed read
// leaves it as it is.
FirmwareDecision checkFirmwareDate(const platform::sys::SystemInfo& system, UsbLink& link);

} // namespace instrument
