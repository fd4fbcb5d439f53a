#pragma once
// Telling the user of link failures.
#include "instrument/core/usb_link.h"

#include <QString>
#include <optional>

namespace services {
class ProgramBasics;
}

namespace instrument {

// Critical box, fault title; `note` after a blank line.
void showFault(services::ProgramBasics& program, int text, const QString& note = {});
// Says what to check; then `reply` in brackets.
void showReadFailure(services::ProgramBasics& program, const std::optional<QString>& reply = std::nullopt);
// An absent instrument shows nothing.
void reportOpen(services::ProgramBasics& program, OpenOutcome outcome);
// `faultNote` follows a failed write; an unsendable command
// shows the run-time error box.
void reportSend(services::ProgramBasics& program, SendOutcome outcome, const QString& faultNote = {});

// Open failures shown only with `showMessages`.
bool openReporting(services::ProgramBasics& program, UsbLink& link, bool showMessages);
bool sendReporting(services::ProgramBasics& program, UsbLink& link, const QString& command,
                   const QString& faultNote = {});
// Always true; no instrument shows nothing.
bool checkPresence(services::ProgramBasics& program, UsbLink& link);

} // namespace instrument
