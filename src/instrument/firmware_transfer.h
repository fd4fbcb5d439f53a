#pragma once
// Rewriting the instrument's firmware over an open link: "#FLASH", "#ERASE" with its fourteen
// steps, "#WRITE" and the image one S-record per write, each confirmed before the next. The image
// is read and checked before anything is sent, so a bad file never leaves the instrument erased.
// A refusal or a link fault during the exchange is reported and ends the program.
#include "instrument/usb_link.h"

#include <QString>
#include <chrono>
#include <functional>

class Program;

namespace instrument {

class SRecordImage;

class FirmwareTransfer {
public:
    // Erasing one step of the flash memory can take far longer than an ordinary reply.
    static constexpr std::chrono::milliseconds DefaultEraseTimeout{30000};
    // Packets that only say "still working" before a reply counts as missing.
    static constexpr int MaxWaitingReplies = 1000;
    static constexpr int EraseSteps = 14;

    enum class Outcome {
        Written,      // every record up to the termination record was confirmed
        ImageRefused, // the image could not be read or is not a sound image; nothing was sent
    };

    using ProgressFunction = std::function<void(int percent)>;
    using PumpFunction = std::function<void()>;

    FirmwareTransfer(Program& program, UsbLink& link, ProgressFunction progress, PumpFunction pump);

    // The whole transfer of the image at `imagePath` (a native path).
    Outcome FirmwareWrite(const QString& imagePath);
    // Each returns only on success.
    void FirmwareFlash();
    void FirmwareErase();

    void setEraseTimeout(std::chrono::milliseconds timeout) { eraseTimeout_ = timeout; }

private:
    void writeImage(const SRecordImage& image);
    void awaitWriteReady();
    void awaitRecordConfirmed();
    void send(const QByteArray& bytes);
    QByteArray readReply(ReplyRule rule);
    [[noreturn]] void fail(int text);
    [[noreturn]] void failRead();

    Program& program_;
    UsbLink& link_;
    ProgressFunction progress_;
    PumpFunction pump_;
    std::chrono::milliseconds eraseTimeout_ = DefaultEraseTimeout;
};

} // namespace instrument
