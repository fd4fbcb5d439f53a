#pragma once
// Clearing the instrument's memory (field work's only copy).
// The question warns unless this run saved its records;
// cleared only when, asked again, it holds nothing.
#include "instrument/core/usb_link.h"

namespace instrument {

enum class ClearOutcome {
    NotOpened,   // reported
    Declined,    // the user said No; nothing was sent
    SendFailed,  // reported by the send
    Cleared,     // the instrument holds no record now
    Unconfirmed, // "#DELETE" went out, but records remain or no answer
};

// Cleared, Unconfirmed or SendFailed (with why).
struct Erasure {
    ClearOutcome outcome = ClearOutcome::Unconfirmed;
    SendOutcome send = SendOutcome::Sent;    // "#DELETE", when SendFailed
    SendOutcome recheck = SendOutcome::Sent; // the question for the records afterwards
};
// "#DELETE", then asks for the records again.
// Shows nothing: ask the user first.
Erasure eraseStoredRecords(UsbLink& link);

} // namespace instrument
