/*
 * Opens the device with its two pipes, sends commands as single bytes and hands back reply
 * packets. A link counts as connected only once the device and both pipes are open, and closing
 * depends on that flag. Failures are returned as outcomes, so callers decide what to do next.
 */
#include "instrument/core/usb_link.h"

#include "platform/files/cp932.h"

namespace instrument {

using platform::usb::Pipe;

QByteArray replyText(QByteArrayView packet, ReplyRule rule)
{
    QByteArray text = packet.toByteArray();
    if (rule == ReplyRule::SkippingZeros)
        text.replace('\0', QByteArray());
    return text;
}

// The transport is held by reference and must outlive the link; `wait` must be callable, as
// findDevice calls it untested.
UsbLink::UsbLink(platform::usb::Transport& transport, WaitFunction wait) : transport_(transport), wait_(std::move(wait))
{
}

bool UsbLink::findDevice()
{
    // Each round tries the first known device, waits, then tries the others if it was not found. A
    // search that fails altogether waits 5 + 4 times 100 ms, 900 ms in all.
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        bool found = transport_.openDevice(platform::usb::knownDevices.front());
        wait_(OpenWaitMs);
        for (std::size_t pair = 1; pair < platform::usb::knownDevices.size() && !found; ++pair)
            found = transport_.openDevice(platform::usb::knownDevices[pair]);
        if (found)
            return true;
        if (attempt + 1 < OpenAttempts)
            wait_(OpenWaitMs);
    }
    return false;
}

OpenOutcome UsbLink::open()
{
    // Else the first device stays claimed.
    IV_TRACER_DEVICE_CLOSE();
    if (!findDevice())
        return OpenOutcome::Absent;
    // connected_ is still false here, so IV_TRACER_DEVICE_CLOSE would do nothing: each failed step
    // must itself release what was opened before it.
    if (!transport_.openPipe(Pipe::Replies)) {
        transport_.closeDevice();
        return OpenOutcome::ReplyPipeFailed;
    }
    if (!transport_.openPipe(Pipe::Commands)) {
        transport_.closePipe(Pipe::Replies);
        transport_.closeDevice();
        return OpenOutcome::CommandPipeFailed;
    }
    connected_ = true;
    return OpenOutcome::Opened;
}

void UsbLink::IV_TRACER_DEVICE_CLOSE()
{
    if (connected_) {
        transport_.closePipe(Pipe::Commands);
        transport_.closePipe(Pipe::Replies);
        transport_.closeDevice();
    }
    connected_ = false;
}

SendOutcome UsbLink::send(const QString& command)
{
    if (command.size() > SendBufferSize)
        return SendOutcome::TooLong;
    bool fits = true;
    const QByteArray bytes = platform::files::encodeCp932(command, &fits);
    // A two-byte character makes the encoded text longer than the command. Past this test
    // characters equal bytes, so the size limit above holds for bytes too.
    if (!fits || bytes.size() != command.size())
        return SendOutcome::NotSingleByte;
    return transport_.write(bytes) ? SendOutcome::Sent : SendOutcome::WriteFailed;
}

std::optional<QByteArray> UsbLink::readPacket() { return readPacket(readTimeout_); }

std::optional<QByteArray> UsbLink::readPacket(std::chrono::milliseconds timeout) { return transport_.read(timeout); }

BusyQuery UsbLink::askWhileBusy(const QString& command)
{
    // The command is sent again for each "#FREE", at most 1001 times. Any other reply, even an
    // empty one, counts as Answered.
    for (int asked = 0; asked <= MaxBusyReplies; ++asked) {
        if (const SendOutcome sent = send(command); sent != SendOutcome::Sent)
            return {BusyQuery::Outcome::SendFailed, {}, sent};
        const std::optional<QByteArray> packet = readPacket();
        if (!packet)
            return {BusyQuery::Outcome::ReadFailed, {}};
        QByteArray reply = replyText(*packet, ReplyRule::SkippingZeros);
        if (reply != "#FREE")
            return {BusyQuery::Outcome::Answered, std::move(reply)};
    }
    return {BusyQuery::Outcome::StillBusy, {}};
}

} // namespace instrument
