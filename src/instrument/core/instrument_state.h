#pragma once
// Program-wide state of the instrument subsystem.
#include "instrument/core/record_layouts.h"
#include "instrument/core/usb_link.h"
#include "platform/sys/system_info.h"
#include "platform/usb/transport.h"

#include <QDateTime>
#include <cstdint>
#include <memory>

namespace instrument {

struct InstrumentState {
    // The emulator listens in its runtime folder.
    explicit InstrumentState(const platform::sys::SystemInfo& system);
    ~InstrumentState();
    InstrumentState(const InstrumentState&) = delete;
    InstrumentState& operator=(const InstrumentState&) = delete;

    // USB if a device answers, else the emulator socket.
    // Made on first use: USB starts only if needed.
    platform::usb::Transport& transport();
    UsbLink& link();
    // Test emulator or fake; the link restarts closed.
    void useTransport(std::unique_ptr<platform::usb::Transport> transport, WaitFunction wait = platform::sys::waitPumpingEvents);

    std::int32_t RecordSize = LongRecordSize; // characters per stored record of the last transfer
    bool ForwardOpenFailed = false; // a transfer could not open the instrument; caller clears
    // This run's last transfer saved all (or found none):
    // clearing memory loses nothing.
    bool storedRecordsSaved = false;
    Clock now = [] { return QDateTime::currentDateTime(); }; // the PC's clock

private:
    const platform::sys::SystemInfo& system_;
    std::unique_ptr<platform::usb::Transport> transport_;
    std::unique_ptr<UsbLink> link_;
};

} // namespace instrument
