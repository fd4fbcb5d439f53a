#pragma once
// Clearing the instrument's memory. The instrument holds the only copy of the day's field work:
// the question warns when its records have not been read and saved in this run, and the memory
// counts as cleared only when the instrument, asked again, holds nothing.
#include "instrument/core/usb_link.h"

namespace instrument {

enum class ClearOutcome {
    NotOpened,   // reported
    Declined,    // the user said No; nothing was sent
    SendFailed,  // reported by the send
    Cleared,     // the instrument holds no record now
    Unconfirmed, // "#DELETE" went out, but records are still there or the instrument did not say
};

// What "#DELETE" on the open link brought: Cleared, Unconfirmed or SendFailed (with why).
struct Erasure {
    ClearOutcome outcome = ClearOutcome::Unconfirmed;
    SendOutcome send = SendOutcome::Sent;    // "#DELETE", when SendFailed
    SendOutcome recheck = SendOutcome::Sent; // the question for the records afterwards
};
// "#DELETE", then the stored records asked for again. Shows nothing; only for a user who has
// been asked.
Erasure eraseStoredRecords(UsbLink& link);

} // namespace instrument
