#pragma once
// Reading and clearing the instrument.
#include "instrument/core/memory_clear.h"
#include "instrument/core/record_transfer.h"

class Program;

namespace received {

// True also for no record. False: the reason was shown,
// or ForwardOpenFailed set. The link always closes.
bool forwardRecords(Program& program, instrument::TransferProgress& progress);

// Writes the files (received-data and a new backup folder),
// sets the clock if asked; returns as forwardRecords.
bool fileReceivedText(Program& program, const QByteArray& text);

// Presence, open, question, "#DELETE", then the records
// asked for again. The link is closed on every way out.
instrument::ClearOutcome clearInstrumentMemory(Program& program);

} // namespace received
