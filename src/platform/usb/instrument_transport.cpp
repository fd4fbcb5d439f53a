/*
 * Forwards calls to whichever transport opened the device. openDevice() tries USB first, then the
 * emulator's socket, and open_ points at the one that succeeded until closeDevice(). While open_
 * is null, the other calls fail or do nothing.
 */
#include "platform/usb/instrument_transport.h"

#include "platform/usb/emulator_socket.h"

namespace platform::usb {

InstrumentTransport::InstrumentTransport(const QString& runtimeFolder)
    : emulator_(emulatorSocketPath(runtimeFolder))
{
}

bool InstrumentTransport::openDevice(DeviceId id)
{
    // Also clears open_, so a failed open can't leave it at the earlier transport.
    closeDevice();
    if (usb_.openDevice(id))
        open_ = &usb_;
    else if (emulator_.openDevice(id))
        open_ = &emulator_;
    return open_ != nullptr;
}

bool InstrumentTransport::openPipe(Pipe pipe) { return open_ && open_->openPipe(pipe); }

void InstrumentTransport::closePipe(Pipe pipe)
{
    if (open_)
        open_->closePipe(pipe);
}

void InstrumentTransport::closeDevice()
{
    if (open_)
        open_->closeDevice();
    open_ = nullptr;
}

bool InstrumentTransport::write(QByteArrayView command) { return open_ && open_->write(command); }

std::optional<QByteArray> InstrumentTransport::read(std::chrono::milliseconds timeout)
{
    if (!open_)
        return std::nullopt;
    return open_->read(timeout);
}

} // namespace platform::usb
