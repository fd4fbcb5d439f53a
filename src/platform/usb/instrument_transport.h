#pragma once
// The instrument on USB, else the emulator.
#include "platform/usb/emulator_transport.h"
#include "platform/usb/libusb_transport.h"

namespace platform::usb {

class InstrumentTransport : public Transport {
public:
    explicit InstrumentTransport(const QString& runtimeFolder);

    bool openDevice(DeviceId id) override;
    bool openPipe(Pipe pipe) override;
    void closePipe(Pipe pipe) override;
    void closeDevice() override;
    bool write(QByteArrayView command) override;
    std::optional<QByteArray> read(std::chrono::milliseconds timeout) override;

private:
    LibusbTransport usb_;
    EmulatorTransport emulator_;
    Transport* open_ = nullptr; // the one that found the device
};

} // namespace platform::usb
