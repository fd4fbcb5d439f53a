/*
 * Declares a Transport that reaches the emulator through a local socket: openDevice() connects,
 * and writes and reads use that one descriptor until closeDevice().
 */
#pragma once
// The emulator (tools/emulator), for any identifier.
#include "platform/usb/transport.h"

#include <QString>

namespace platform::usb {

class EmulatorTransport : public Transport {
public:
    explicit EmulatorTransport(QString socketPath);
    ~EmulatorTransport() override;
    // A copy would close the same descriptor again.
    EmulatorTransport(const EmulatorTransport&) = delete;
    EmulatorTransport& operator=(const EmulatorTransport&) = delete;

    bool openDevice(DeviceId id) override;
    bool openPipe(Pipe pipe) override;
    // Pipes hold no state here.
    void closePipe(Pipe) override {}
    void closeDevice() override;
    bool write(QByteArrayView command) override;
    std::optional<QByteArray> read(std::chrono::milliseconds timeout) override;

private:
    QString socketPath_;
    int socket_ = -1;
};

} // namespace platform::usb
