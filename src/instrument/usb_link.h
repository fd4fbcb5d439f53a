#pragma once
// The command link to the curve tracer: open the device and its two pipes, send one command,
// read reply packets, close. One exchange at a time, all on the user-interface thread; every
// user opens the link for one job and closes it when the job is done.
#include "platform/sys/event_pump.h"
#include "platform/usb/transport.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class Program;

namespace instrument {

// How a reply packet becomes reply text.
enum class ReplyRule {
    SkippingZeros, // zero bytes are dropped
    AllBytes,      // every byte is kept
};
QByteArray replyText(QByteArrayView packet, ReplyRule rule);

// Waits the given milliseconds while window events go on being handled.
using WaitFunction = std::function<void(int milliseconds)>;

// The outcome of a command that the instrument may answer "#FREE" (busy: ask again).
struct BusyQuery {
    enum class Outcome { Answered, SendFailed, ReadFailed, StillBusy };
    Outcome outcome = Outcome::ReadFailed;
    QByteArray reply; // the answer, zeros skipped, when Answered
};

class UsbLink {
public:
    static constexpr std::chrono::milliseconds DefaultReadTimeout{3000};
    static constexpr int OpenAttempts = 5;
    static constexpr int OpenWaitMs = 100;
    static constexpr int MaxBusyReplies = 1000; // "#FREE" answers before a query gives up
    static constexpr int SendBufferSize = 65;

    UsbLink(Program& program, platform::usb::Transport& transport, WaitFunction wait = platform::sys::waitPumpingEvents);

    // Opens the device and both pipes; with showMessages a pipe that cannot be opened is
    // reported. A link that is still open is closed first.
    bool IV_TRACER_DEVICE_OPEN(bool showMessages);
    void IV_TRACER_DEVICE_CLOSE();
    // Opens with messages and closes again; always True (a missing instrument shows nothing).
    bool IV_TRACER_DEVICE_CHECK();
    // Writes the command's bare characters; a failed write is reported, with `faultNote` after
    // an empty line when one is given.
    bool SolarSend(const QString& command, const QString& faultNote = {});

    // One reply packet within the read time-out (or `timeout`); nullopt when the read failed
    // (nothing shown).
    std::optional<QByteArray> readPacket();
    std::optional<QByteArray> readPacket(std::chrono::milliseconds timeout);
    // Sends `command` and reads one packet, again while the answer is "#FREE".
    BusyQuery askWhileBusy(const QString& command);

    // The failed-read box; `reply`, when given, follows after an empty line in brackets.
    void showReadFailure(const std::optional<QString>& reply = std::nullopt) const;
    // An instrument fault box (critical, the instrument-fault title): the text, and `note` after an
    // empty line when one is given.
    void showFault(int text, const QString& note = {}) const;

    bool UsbConnected() const { return connected_; }
    void setReadTimeout(std::chrono::milliseconds timeout) { readTimeout_ = timeout; }

private:
    bool findDevice();

    Program& program_;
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
