#pragma once
// The received-data page's talk with the user about the instrument: reading its records into
// files and clearing its memory, each question and message in the order the user meets them.
#include "instrument/core/memory_clear.h"
#include "instrument/core/record_transfer.h"

class Program;

namespace received {

// True when the transfer completed, also when the instrument held no record. False when it
// stopped early: the reason has been shown, except for an instrument that could not be opened,
// which sets ForwardOpenFailed instead. The link is closed whichever way it ends.
bool forwardRecords(Program& program, instrument::TransferProgress& progress);

// Turns received text into measurement files in the received-data folder and a new backup
// folder, then sets the clock when a record asks for it; the messages of the transfer from
// there on. The result is the transfer's.
bool fileReceivedText(Program& program, const QByteArray& text);

// Presence check, open, question, "#DELETE", then the stored records asked for again; the link
// is closed on every way out.
instrument::ClearOutcome clearInstrumentMemory(Program& program);

} // namespace received
