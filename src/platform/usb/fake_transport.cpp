/*
 * Plays a scripted device: reply() and failRead() queue outcomes, and read() takes them in that
 * order. Calls leave counts and written commands for a test to check. The device must be open
 * before a pipe will open, and write() and read() each need their own pipe.
 */
#include "platform/usb/fake_transport.h"

namespace platform::usb {

FakeTransport& FakeTransport::reply(QByteArray packet)
{
    replies_.emplace_back(std::move(packet));
    return *this;
}

FakeTransport& FakeTransport::failRead()
{
    replies_.emplace_back(std::nullopt);
    return *this;
}

bool FakeTransport::openDevice(DeviceId id)
{
    ++openAttempts;
    const DeviceId first = knownDevices.front();
    if (!present || id.vendor != first.vendor || id.product != first.product)
        return false;
    ++deviceOpens;
    deviceOpen_ = true;
    return true;
}

bool FakeTransport::openPipe(Pipe pipe)
{
    if (!deviceOpen_ || refusedPipes.count(pipe))
        return false;
    openPipes_.insert(pipe);
    return true;
}

void FakeTransport::closePipe(Pipe pipe)
{
    // Counts only a pipe that was open; closeDevice() drops open pipes without counting them.
    if (openPipes_.erase(pipe))
        ++pipeCloses;
}

void FakeTransport::closeDevice()
{
    if (deviceOpen_)
        ++deviceCloses;
    deviceOpen_ = false;
    openPipes_.clear();
}

bool FakeTransport::write(QByteArrayView command)
{
    // With writesBeforeFailure at 2, two writes are logged and the third fails.
    if (writesFail || !pipeOpen(Pipe::Commands) || (writesBeforeFailure >= 0 && writes.size() >= writesBeforeFailure))
        return false;
    writes.append(command.toByteArray());
    return true;
}

std::optional<QByteArray> FakeTransport::read(std::chrono::milliseconds timeout)
{
    ++reads;
    lastTimeout = timeout;
    // A read on a closed pipe uses up no reply.
    if (!pipeOpen(Pipe::Replies) || replies_.empty())
        return std::nullopt;
    const bool fails = !replies_.front().has_value();
    const QByteArray packet = replies_.front().value_or(QByteArray());
    replies_.pop_front();
    if (fails)
        return std::nullopt;
    return packet;
}

} // namespace platform::usb
