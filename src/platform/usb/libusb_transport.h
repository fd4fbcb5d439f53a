#pragma once
// The instrument over libusb-1.0, interface 0.
// Pipe N is its N-th bulk endpoint: 0 OUT, 1 IN.
#include "platform/usb/transport.h"

#include <array>

struct libusb_context;
struct libusb_device_handle;

namespace platform::usb {

class LibusbTransport : public Transport {
public:
    LibusbTransport();
    ~LibusbTransport() override;
    LibusbTransport(const LibusbTransport&) = delete;
    LibusbTransport& operator=(const LibusbTransport&) = delete;

    bool openDevice(DeviceId id) override;
    bool openPipe(Pipe pipe) override;
    void closePipe(Pipe pipe) override;
    void closeDevice() override;
    bool write(QByteArrayView command) override;
    std::optional<QByteArray> read(std::chrono::milliseconds timeout) override;

private:
    bool claimInterface();
    std::optional<unsigned char> bulkEndpoint(int index) const;

    libusb_context* context_ = nullptr;
    libusb_device_handle* device_ = nullptr;
    bool claimed_ = false;
    std::array<std::optional<unsigned char>, 2> endpoints_{}; // by pipe number, when open
};

} // namespace platform::usb
