#pragma once
// The start-up question "does the instrument need newer firmware?": the instrument's firmware
// date and family, the image file for its board, and that file's time compared with the date.
//
// Instrument dates accepted (blanks around the text ignored; "/" or "-" between the date parts):
//   yyyy/M/d, yyyy/M/d H:mm, yyyy/M/d H:mm:ss, and the same with a two-digit year (20yy);
// month, day and hour in one or two digits. Anything else is not a date.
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
        SendFailed,      // a query could not go out: no update, start-up goes on
        ReadFailed,      // no answer (time-out, endless "#FREE" included): start-up cannot go on
        BoardUnreadable, // the information reply names no board: start-up cannot go on
        ImageRefused,    // the newer image is not sound: no update is offered, start-up goes on
    };
    Outcome outcome = Outcome::Decided;
    SendOutcome send = SendOutcome::Sent; // when SendFailed
    QString reply;                        // when BoardUnreadable
    SRecordFault imageFault;              // when ImageRefused
    bool update = false;   // a newer image is there: the link is left open for the wizard
    int FamilyFlag = 0;    // 1 for the family that answers "#INFORMATION_READ"
    QString FirmwareFile;  // the image as the program names it ("C:\QTA.MOT")
    QString imagePath;     // the same file as a native path
};

// The date reply's parts: the date text and the family (1 when a second field's number is below 5).
struct DateReply {
    QString dateText;
    int family = 0;
};
DateReply parseDateReply(const QString& reply);

// The image for a family and, for family 1, the first field of the information reply; "" when
// no image belongs to that board.
QString firmwareFileFor(int family, const QString& boardCode);

std::optional<QDateTime> parseInstrumentDate(QStringView text);

// Whether an image of time `fileTime` (as FileTimeGet writes it) is strictly newer than the
// instrument's date plus one minute; false when either is not a date.
bool imageIsNewer(const QString& fileTime, const QString& instrumentDate);

// Opens the instrument and decides. A newer image is read whole before the update is offered,
// so that one the instrument cannot take is refused before the user is asked. Without an update,
// or after a failed send, the link is closed again; after a failed read it is left as it is.
FirmwareDecision checkFirmwareDate(const platform::sys::SystemInfo& system, UsbLink& link);

} // namespace instrument
