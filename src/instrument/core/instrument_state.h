#pragma once
// Program-wide state of the instrument subsystem: the way to the instrument, the command link
// over it, the record size of the last transfer and the transfer's open-failure flag.
#include "instrument/core/record_layouts.h"
#include "instrument/core/usb_link.h"
#include "platform/sys/system_info.h"
#include "platform/usb/transport.h"

#include <QDateTime>
#include <cstdint>
#include <memory>

namespace instrument {

struct InstrumentState {
    // The system facts name the runtime folder, where the emulated instrument listens.
    explicit InstrumentState(const platform::sys::SystemInfo& system);
    ~InstrumentState();
    InstrumentState(const InstrumentState&) = delete;
    InstrumentState& operator=(const InstrumentState&) = delete;

    // A device on the USB bus when one answers, else the emulated instrument's socket in the
    // runtime folder. Made on first use, so a run that never talks to the instrument never
    // starts the USB library.
    platform::usb::Transport& transport();
    UsbLink& link();
    // Puts another way to the instrument in place (the emulator of a test, a scripted fake);
    // the link starts anew over it, closed.
    void useTransport(std::unique_ptr<platform::usb::Transport> transport, WaitFunction wait = platform::sys::waitPumpingEvents);

    std::int32_t RecordSize = LongRecordSize; // characters per stored record of the last transfer
    bool ForwardOpenFailed = false; // set by a transfer that could not open the instrument; the caller clears it
    // The instrument's records were read and written to files by the last transfer of this run
    // (or it held none): clearing its memory then loses nothing.
    bool storedRecordsSaved = false;
    Clock now = [] { return QDateTime::currentDateTime(); }; // the PC's clock

private:
    const platform::sys::SystemInfo& system_;
    std::unique_ptr<platform::usb::Transport> transport_;
    std::unique_ptr<UsbLink> link_;
};

} // namespace instrument
