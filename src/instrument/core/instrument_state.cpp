/*
 * Owns the instrument's transport and the link over it, makes both on first use, and always
 * replaces them as a pair.
 */
#include "instrument/core/instrument_state.h"

#include "platform/usb/instrument_transport.h"

namespace instrument {

InstrumentState::InstrumentState(const platform::sys::SystemInfo& system) : system_(system) {}

InstrumentState::~InstrumentState() = default;

platform::usb::Transport& InstrumentState::transport()
{
    if (!transport_)
        useTransport(std::make_unique<platform::usb::InstrumentTransport>(system_.runtimeFolder));
    return *transport_;
}

UsbLink& InstrumentState::link()
{
    transport();
    return *link_;
}

void InstrumentState::useTransport(std::unique_ptr<platform::usb::Transport> transport, WaitFunction wait)
{
    // The link refers to the transport, so it is closed and destroyed before that goes.
    if (link_)
        link_->IV_TRACER_DEVICE_CLOSE();
    link_.reset();
    transport_ = std::move(transport);
    link_ = std::make_unique<UsbLink>(*transport_, std::move(wait));
}

} // namespace instrument
