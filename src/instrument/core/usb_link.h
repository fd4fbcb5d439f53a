#pragma once
// The command link to the curve tracer: open the device and its two pipes, send one command,
// read reply packets, close. One exchange at a time, all on the user-interface thread; every
// user opens the link for one job and closes it when the job is done. The link shows nothing:
// it says what happened, and the windows tell the user (instrument/link_report.h).
#include "platform/sys/event_pump.h"
#include "platform/usb/transport.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace instrument {

// How a reply packet becomes reply text.
enum class ReplyRule {
    SkippingZeros, // zero bytes are dropped
    AllBytes,      // every byte is kept
};
QByteArray replyText(QByteArrayView packet, ReplyRule rule);

// Waits the given milliseconds while window events go on being handled.
using WaitFunction = std::function<void(int milliseconds)>;

enum class OpenOutcome {
    Opened,
    Absent,            // no device answered
    ReplyPipeFailed,   // the device was found and released again
    CommandPipeFailed, // the same
};

enum class SendOutcome {
    Sent,
    WriteFailed,
    TooLong,       // longer than the send buffer; nothing written
    NotSingleByte, // a character needs more than one byte; nothing written
};

// The outcome of a command that the instrument may answer "#FREE" (busy: ask again).
struct BusyQuery {
    enum class Outcome { Answered, SendFailed, ReadFailed, StillBusy };
    Outcome outcome = Outcome::ReadFailed;
    QByteArray reply;                   // the answer, zeros skipped, when Answered
    SendOutcome send = SendOutcome::Sent; // why, when SendFailed
};

class UsbLink {
public:
    static constexpr std::chrono::milliseconds DefaultReadTimeout{3000};
    static constexpr int OpenAttempts = 5;
    static constexpr int OpenWaitMs = 100;
    static constexpr int MaxBusyReplies = 1000; // "#FREE" answers before a query gives up
    static constexpr int SendBufferSize = 65;

    explicit UsbLink(platform::usb::Transport& transport, WaitFunction wait = platform::sys::waitPumpingEvents);

    // Opens the device and both pipes. A link that is still open is closed first.
    OpenOutcome open();
    void IV_TRACER_DEVICE_CLOSE();
    // Writes the command's bare characters.
    SendOutcome send(const QString& command);

    // One reply packet within the read time-out (or `timeout`); nullopt when the read failed
    // (nothing shown).
    std::optional<QByteArray> readPacket();
    std::optional<QByteArray> readPacket(std::chrono::milliseconds timeout);
    // Sends `command` and reads one packet, again while the answer is "#FREE".
    BusyQuery askWhileBusy(const QString& command);

    bool UsbConnected() const { return connected_; }
    void setReadTimeout(std::chrono::milliseconds timeout) { readTimeout_ = timeout; }

private:
    bool findDevice();

    platform::usb::Transport& transport_;
    WaitFunction wait_;
    std::chrono::milliseconds readTimeout_ = DefaultReadTimeout;
    bool connected_ = false;
};

// Closes the link on every way out of an exchange.
class LinkSession {
public:
    explicit LinkSession(UsbLink& link) : link_(link) {}
    ~LinkSession() { link_.IV_TRACER_DEVICE_CLOSE(); }
    LinkSession(const LinkSession&) = delete;
    LinkSession& operator=(const LinkSession&) = delete;

private:
    UsbLink& link_;
};

} // namespace instrument
