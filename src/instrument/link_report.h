#pragma once
// Telling the user the instrument link's failures.
#include "instrument/core/usb_link.h"

#include <QString>
#include <optional>

namespace services {
class ProgramBasics;
}

namespace instrument {

// Critical box under the instrument-fault title; `note` after an empty line.
void showFault(services::ProgramBasics& program, int text, const QString& note = {});
// With what to check; `reply` follows after an empty line, in brackets.
void showReadFailure(services::ProgramBasics& program, const std::optional<QString>& reply = std::nullopt);
// An absent instrument shows nothing.
void reportOpen(services::ProgramBasics& program, OpenOutcome outcome);
// `faultNote` follows a failed write. A command the link cannot carry
// shows the run-time error box.
void reportSend(services::ProgramBasics& program, SendOutcome outcome, const QString& faultNote = {});

// Failures reported (an open's only when `showMessages`).
bool openReporting(services::ProgramBasics& program, UsbLink& link, bool showMessages);
bool sendReporting(services::ProgramBasics& program, UsbLink& link, const QString& command,
                   const QString& faultNote = {});
// Opens with messages and closes; always true (no instrument: no message).
bool checkPresence(services::ProgramBasics& program, UsbLink& link);

} // namespace instrument
