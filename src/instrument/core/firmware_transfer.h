#pragma once
// Rewriting the instrument's firmware over an open link: "#FLASH", "#ERASE" with its fourteen
// steps, "#WRITE" and the image one S-record per write, each confirmed before the next. The image
// is read and checked before anything is sent, so a bad file never leaves the instrument erased.
// A refusal or a link fault stops the exchange where it happened, and the outcome says which;
// once the erase has begun, the firmware is incomplete and the update must be run again.
#include "instrument/core/srecord_image.h"
#include "instrument/core/usb_link.h"

#include <QString>
#include <chrono>
#include <functional>

namespace instrument {

// How long each reply may take. Giving up once the erase has begun leaves the instrument without
// a program, while waiting longer costs only time, so every wait from the erase on is many times
// what the flash memory needs at worst.
struct FirmwareTimeouts {
    // "#FLASH" is answered at once; nothing has been changed if it is not.
    std::chrono::milliseconds flash = UsbLink::DefaultReadTimeout;
    // Erasing one block of flash memory takes up to a few seconds.
    std::chrono::milliseconds erase{30000};
    // The instrument may erase or check its write buffer before it acknowledges "#WRITE", as
    // long as an erase step.
    std::chrono::milliseconds writeAcknowledgement{30000};
    // A record is programmed in milliseconds, but an instrument that gathers records into a
    // whole flash block first answers the record that fills it only after programming the block.
    std::chrono::milliseconds record{10000};
};

class FirmwareTransfer {
public:
    // Packets that only say "still working" before a reply counts as missing.
    static constexpr int MaxWaitingReplies = 1000;
    static constexpr int EraseSteps = 14;

    enum class Outcome {
        Written,      // every record up to the termination record was confirmed
        ImageRefused, // the image could not be read or is not a sound image; nothing was sent
        Failed,       // the instrument refused, fell silent or could not be written to
    };
    struct Result {
        Outcome outcome = Outcome::Written;
        QString imagePlace;                   // ImageRefused: "[path: line]", or "[path]"
        SRecordFault::Kind imageFault = SRecordFault::Kind::CannotRead; // ImageRefused: why
        int fault = 0;                        // Failed: the text of the refusal or missing reply
        SendOutcome send = SendOutcome::Sent; // Failed by a send: why (then no fault text)
        bool memoryTouched = false;           // Failed after an erase step went out
    };

    using ProgressFunction = std::function<void(int percent)>;
    using PumpFunction = std::function<void()>;

    // `pump` keeps the screen alive: it runs after each record and, every PumpIntervalMs, while a
    // reply is awaited.
    FirmwareTransfer(UsbLink& link, ProgressFunction progress, PumpFunction pump, FirmwareTimeouts timeouts = {});
    static constexpr int PumpIntervalMs = 100;

    // The whole transfer of the image at `imagePath` (a native path).
    Result FirmwareWrite(const QString& imagePath);

private:
    struct Stopped; // thrown from the step that failed to FirmwareWrite

    // Each returns only on success.
    void FirmwareFlash();
    void FirmwareErase();
    void writeImage(const SRecordImage& image);
    void awaitWriteReady();
    void awaitRecordConfirmed();
    void send(const QByteArray& bytes);
    QByteArray readReply(ReplyRule rule, std::chrono::milliseconds timeout);
    std::optional<QByteArray> readPacketPumping(std::chrono::milliseconds timeout);
    [[noreturn]] void fail(int text);

    UsbLink& link_;
    ProgressFunction progress_;
    PumpFunction pump_;
    FirmwareTimeouts timeouts_;
    bool memoryTouched_ = false; // an erase step has been sent: the old firmware may be gone
};

} // namespace instrument
