#pragma once
// The command link to the curve tracer.
// One exchange at a time, GUI thread; one job per open.
// Shows nothing: windows report its outcomes
// (instrument/link_report.h).
#include "platform/sys/event_pump.h"
#include "platform/usb/transport.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace instrument {

enum class ReplyRule {
    SkippingZeros, // zero bytes are dropped
    AllBytes,      // every byte is kept
};
QByteArray replyText(QByteArrayView packet, ReplyRule rule);

// Waits, still handling window events.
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

// For commands answered "#FREE" while busy.
struct BusyQuery {
    enum class Outcome { Answered, SendFailed, ReadFailed, StillBusy };
    Outcome outcome = Outcome::ReadFailed;
    QByteArray reply;                   // when Answered, zeros skipped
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

    // Closes a link still open first.
    OpenOutcome open();
    void IV_TRACER_DEVICE_CLOSE();
    // Writes the bare characters, no terminator.
    SendOutcome send(const QString& command);

    // Read time-out or `timeout`; nullopt on failure.
    std::optional<QByteArray> readPacket();
    std::optional<QByteArray> readPacket(std::chrono::milliseconds timeout);
    // Asks again while the answer is "#FREE".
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
