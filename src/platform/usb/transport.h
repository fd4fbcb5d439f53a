#pragma once
// The instrument driver's calls; one device at a time.
// A read always ends: silence is a failed read.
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

    // True when found and opened.
    virtual bool openDevice(DeviceId id) = 0;
    virtual bool openPipe(Pipe pipe) = 0;
    virtual void closePipe(Pipe pipe) = 0;
    virtual void closeDevice() = 0;

    // One command, nothing appended.
    virtual bool write(QByteArrayView command) = 0;
    // nullopt on a fault or time-out.
    virtual std::optional<QByteArray> read(std::chrono::milliseconds timeout) = 0;
};

} // namespace platform::usb
