/*
 * Runs the command link over a transport with one pipe for commands and one for replies. A job
 * opens the link, sends a command, reads packets and closes again; connected_ is true only while
 * the device and both pipes are open, and closing relies on it. Faults in opening a pipe or
 * writing are shown here, while a failed read is only returned, leaving the caller to show it.
 */
#include "instrument/usb_link.h"

#include "platform/error_box.h"
#include "platform/files/cp932.h"
#include "program.h"
#include "text/text_numbers.h"

namespace instrument {

using platform::dialogs::Icon;
using platform::usb::Pipe;

QByteArray replyText(QByteArrayView packet, ReplyRule rule)
{
    // A copy of its own, so the caller's packet keeps its zeros. Skipping them turns "#FREE"
    // followed by three zero bytes into the five characters that askWhileBusy compares with.
    QByteArray text = packet.toByteArray();
    if (rule == ReplyRule::SkippingZeros)
        text.replace('\0', QByteArray());
    return text;
}

UsbLink::UsbLink(Program& program, platform::usb::Transport& transport, WaitFunction wait)
    : program_(program), transport_(transport), wait_(std::move(wait))
{
}

void UsbLink::showFault(int number, const QString& note) const
{
    const QString text = program_.langText(number);
    platform::dialogs::inform(program_.dialogs(), note.isEmpty() ? text : text + "\n\n" + note,
                              program_.langText(texts::FaultTitle), Icon::Critical);
}

void UsbLink::showReadFailure(const std::optional<QString>& reply) const
{
    // A reply that is present but empty still shows as "[]", which tells it from no reply at all.
    showFault(texts::ReadFailed, reply ? "[" + *reply + "]" : QString());
}

bool UsbLink::findDevice()
{
    // Each attempt tries the first known device, waits, then tries the others in turn. The wait
    // comes even when the first one opened. With nothing attached that makes five waits after the
    // first device and four between attempts: 900 ms in all, besides the opening itself.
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

bool UsbLink::IV_TRACER_DEVICE_OPEN(bool showMessages)
{
    // A second open would otherwise leave the first device claimed.
    IV_TRACER_DEVICE_CLOSE();
    if (!findDevice())
        return false;
    if (!transport_.openPipe(Pipe::Replies)) {
        if (showMessages)
            showFault(texts::ReplyPipeFailed);
        // connected_ is still false, so IV_TRACER_DEVICE_CLOSE would do nothing: the failing paths
        // undo by hand what was opened so far.
        transport_.closeDevice();
        return false;
    }
    if (!transport_.openPipe(Pipe::Commands)) {
        if (showMessages)
            showFault(texts::CommandPipeFailed);
        transport_.closePipe(Pipe::Replies);
        transport_.closeDevice();
        return false;
    }
    connected_ = true;
    return true;
}

void UsbLink::IV_TRACER_DEVICE_CLOSE()
{
    // The flag makes a second close harmless, which LinkSession needs when its job has already
    // closed the link. The order is the reverse of opening.
    if (connected_) {
        transport_.closePipe(Pipe::Commands);
        transport_.closePipe(Pipe::Replies);
        transport_.closeDevice();
    }
    connected_ = false;
}

bool UsbLink::IV_TRACER_DEVICE_CHECK()
{
    if (IV_TRACER_DEVICE_OPEN(true))
        IV_TRACER_DEVICE_CLOSE();
    return true;
}

bool UsbLink::SolarSend(const QString& command, const QString& faultNote)
{
    return platform::guarded(program_.dialogs(), QStringLiteral("SolarSend"), false, [&] {
        // Counts characters, which equals bytes once the check below has passed: 65 go through, 66
        // raise the error.
        if (command.size() > SendBufferSize)
            platform::raiseError(platform::error::Subscript);
        bool fits = true;
        const QByteArray bytes = platform::files::encodeCp932(command, &fits);
        // One kanji is one character but two bytes in code page 932, so the sizes differ and
        // nothing is sent.
        if (!fits || bytes.size() != command.size())
            platform::raiseError(platform::error::Overflow); // a character needs more than one byte
        if (!transport_.write(bytes)) {
            showFault(texts::WriteFailed, faultNote);
            return false;
        }
        return true;
    });
}

std::optional<QByteArray> UsbLink::readPacket() { return readPacket(readTimeout_); }

std::optional<QByteArray> UsbLink::readPacket(std::chrono::milliseconds timeout) { return transport_.read(timeout); }

BusyQuery UsbLink::askWhileBusy(const QString& command)
{
    // The first question and up to 1000 repeats, without a pause between them other than the read
    // itself. A failed send or read ends the query at once.
    for (int asked = 0; asked <= MaxBusyReplies; ++asked) {
        if (!SolarSend(command))
            return {BusyQuery::Outcome::SendFailed, {}};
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
