#pragma once
// Clearing the instrument's memory. The instrument holds the only copy of the day's field work:
// the question warns when its records have not been read and saved in this run, and the memory
// counts as cleared only when the instrument, asked again, holds nothing.
class Program;

namespace instrument {

class UsbLink;

enum class ClearOutcome {
    NotOpened,   // reported
    Declined,    // the user said No; nothing was sent
    SendFailed,  // reported by the send
    Cleared,     // the instrument holds no record now
    Unconfirmed, // "#DELETE" went out, but records are still there or the instrument did not say
};

// Presence check, open, question, "#DELETE", then the stored records asked for again; the link
// is closed on every way out.
ClearOutcome clearInstrumentMemory(Program& program, UsbLink& link);

} // namespace instrument
