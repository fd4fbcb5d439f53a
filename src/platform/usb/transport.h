#pragma once
// The instrument driver's calls: open a device by its identifiers, open its two pipes (commands
// out on pipe 0, replies in on pipe 1), write one command, read one packet, close. One device at
// a time. A read always ends: a silent or vanished device is a failed read, never a hang.
#include "platform/usb/device_ids.h"

#include <QByteArray>
#include <chrono>
#include <optional>

namespace platform::usb {

inline constexpr int PacketSize = 64; // the most one read returns

enum class Pipe { Commands = 0, Replies = 1 };

class Transport {
public:
    virtual ~Transport() = default;

    // True when a device with these identifiers was found and opened.
    virtual bool openDevice(DeviceId id) = 0;
    virtual bool openPipe(Pipe pipe) = 0;
    virtual void closePipe(Pipe pipe) = 0;
    virtual void closeDevice() = 0;

    // One command on the command pipe, nothing appended.
    virtual bool write(QByteArrayView command) = 0;
    // One packet of 0 to PacketSize bytes from the reply pipe; nullopt when the read failed or
    // nothing came within `timeout`.
    virtual std::optional<QByteArray> read(std::chrono::milliseconds timeout) = 0;
};

} // namespace platform::usb
