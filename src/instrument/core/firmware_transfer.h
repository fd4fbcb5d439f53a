#pragma once
// Rewriting the instrument's firmware.
// The image is checked first: a bad file erases nothing.
// Failing after the erase began means updating again.
#include "instrument/core/srecord_image.h"
#include "instrument/core/usb_link.h"

#include <QString>
#include <chrono>
#include <functional>

namespace instrument {

// A timeout after the erase leaves no program,
// so those waits far exceed the worst case.
struct FirmwareTimeouts {
    // Answered at once; nothing changed if not.
    std::chrono::milliseconds flash = UsbLink::DefaultReadTimeout;
    // One flash block takes up to a few seconds.
    std::chrono::milliseconds erase{30000};
    // "#WRITE" may wait on a buffer erase or check.
    std::chrono::milliseconds writeAcknowledgement{30000};
    // Ms per record, but one filling a buffered block
    // is answered once the block is programmed.
    std::chrono::milliseconds record{10000};
};

class FirmwareTransfer {
public:
    // "Still working" packets before giving up.
    static constexpr int MaxWaitingReplies = 1000;
    static constexpr int EraseSteps = 14;

    enum class Outcome {
        Written,      // all records up to the termination one confirmed
        ImageRefused, // unreadable or unsound image; nothing was sent
        Failed,       // refused, fell silent or could not be written to
    };
    struct Result {
        Outcome outcome = Outcome::Written;
        SRecordFault imageFault;              // ImageRefused: why and where
        int fault = 0;                        // Failed: text of the refusal or missing reply
        SendOutcome send = SendOutcome::Sent; // Failed by a send: why (no fault text)
        bool memoryTouched = false;           // Failed after an erase step went out
    };

    using ProgressFunction = std::function<void(int percent)>;
    using PumpFunction = std::function<void()>;

    // `pump` keeps the screen alive: after each record, and
    // every PumpIntervalMs while awaiting a reply.
    FirmwareTransfer(UsbLink& link, ProgressFunction progress, PumpFunction pump, FirmwareTimeouts timeouts = {});
    static constexpr int PumpIntervalMs = 100;

    // `imagePath` is a native path.
    Result FirmwareWrite(const QString& imagePath);

private:
    struct Stopped; // thrown by the failing step, caught in FirmwareWrite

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
