/*
 * Drives the instrument through libusb's blocking bulk transfers. openDevice() finds it by its
 * identifiers, openPipe() claims the interface when first needed and stores the pipe's endpoint
 * address, and write() and read() use the stored addresses. closeDevice() gives up the interface
 * and then the handle, and the destructor runs it before leaving libusb. Transfers without a
 * device or endpoint fail at once.
 */
#include "platform/usb/libusb_transport.h"

#include <libusb.h>

#include <algorithm>

namespace platform::usb {

namespace {
constexpr int Interface = 0;
constexpr std::chrono::milliseconds WriteTimeout{2000};

int index(Pipe pipe) { return static_cast<int>(pipe); }
} // namespace

LibusbTransport::LibusbTransport()
{
    if (libusb_init(&context_) != 0)
        context_ = nullptr; // no USB on this machine: every open fails
}

LibusbTransport::~LibusbTransport()
{
    closeDevice();
    if (context_)
        libusb_exit(context_);
}

bool LibusbTransport::openDevice(DeviceId id)
{
    // Storing a new handle over an open one would leak it.
    closeDevice();
    if (!context_)
        return false;
    device_ = libusb_open_device_with_vid_pid(context_, id.vendor, id.product);
    return device_ != nullptr;
}

bool LibusbTransport::claimInterface()
{
    // The pipes share one claim, held until closeDevice().
    if (claimed_)
        return true;
    // Lets libusb detach a kernel driver at the claim and reattach it at release. The result is
    // ignored: the claim itself decides.
    libusb_set_auto_detach_kernel_driver(device_, 1);
    claimed_ = libusb_claim_interface(device_, Interface) == 0;
    return claimed_;
}

std::optional<unsigned char> LibusbTransport::bulkEndpoint(int wanted) const
{
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(libusb_get_device(device_), &config) != 0)
        return std::nullopt;
    std::optional<unsigned char> found;
    if (config->bNumInterfaces > Interface && config->interface[Interface].num_altsetting > 0) {
        const libusb_interface_descriptor& setting = config->interface[Interface].altsetting[0];
        int bulk = 0;
        for (int i = 0; i < setting.bNumEndpoints && !found; ++i) {
            const libusb_endpoint_descriptor& endpoint = setting.endpoint[i];
            if ((endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) != LIBUSB_TRANSFER_TYPE_BULK)
                continue;
            // Counts bulk endpoints only, in descriptor order: among interrupt, bulk, bulk, a
            // wanted 1 finds the third.
            if (bulk++ == wanted)
                found = endpoint.bEndpointAddress;
        }
    }
    libusb_free_config_descriptor(config);
    return found;
}

bool LibusbTransport::openPipe(Pipe pipe)
{
    if (!device_ || !claimInterface())
        return false;
    const std::optional<unsigned char> endpoint = bulkEndpoint(index(pipe));
    const bool wantIn = pipe == Pipe::Replies;
    // The direction must match too: Replies needs an IN endpoint, Commands an OUT one.
    if (!endpoint || ((*endpoint & LIBUSB_ENDPOINT_IN) != 0) != wantIn)
        return false;
    endpoints_[index(pipe)] = endpoint;
    return true;
}

void LibusbTransport::closePipe(Pipe pipe) { endpoints_[index(pipe)].reset(); }

void LibusbTransport::closeDevice()
{
    endpoints_ = {};
    if (!device_)
        return;
    // The release needs the handle, so it comes before libusb_close().
    if (claimed_)
        libusb_release_interface(device_, Interface);
    claimed_ = false;
    libusb_close(device_);
    device_ = nullptr;
}

bool LibusbTransport::write(QByteArrayView command)
{
    const std::optional<unsigned char> endpoint = endpoints_[index(Pipe::Commands)];
    if (!device_ || !endpoint)
        return false;
    // libusb takes a non-const buffer for either direction, so the command is copied.
    QByteArray bytes = command.toByteArray();
    int written = 0;
    const int result = libusb_bulk_transfer(device_, *endpoint, reinterpret_cast<unsigned char*>(bytes.data()),
                                            int(bytes.size()), &written, unsigned(WriteTimeout.count()));
    // A partly sent command counts as failed.
    return result == 0 && written == bytes.size();
}

std::optional<QByteArray> LibusbTransport::read(std::chrono::milliseconds timeout)
{
    const std::optional<unsigned char> endpoint = endpoints_[index(Pipe::Replies)];
    if (!device_ || !endpoint)
        return std::nullopt;
    unsigned char buffer[PacketSize];
    int received = 0;
    // A time-out of 0 means "wait for ever" to libusb.
    const unsigned limit = unsigned(std::max<long long>(1, timeout.count()));
    if (libusb_bulk_transfer(device_, *endpoint, buffer, PacketSize, &received, limit) != 0)
        return std::nullopt;
    // A zero-length packet gives an empty array; nullopt is kept for failures.
    return QByteArray(reinterpret_cast<const char*>(buffer), received);
}

} // namespace platform::usb
